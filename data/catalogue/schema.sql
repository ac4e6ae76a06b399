-- The catalogue's tables in their fixed creation order (the power inductor tool
-- lists the size tables in this order). Column order is the field order the
-- tools read by position; units: lengths mm, areas mm², volumes mm³,
-- frequencies Hz, flux densities mT (Bsat25, Bsat100) or T (BsatLimit).
CREATE TABLE "Materials" (
    "Matname" TEXT NOT NULL, "MatType" TEXT NOT NULL, "MatingFace" TEXT NOT NULL,
    "MuInitial" REAL NOT NULL, "Bsat25" REAL NOT NULL, "Bsat100" REAL NOT NULL, "CurieTemp" REAL NOT NULL,
    "FreqMin" REAL NOT NULL,
    "Band1Cm" REAL NOT NULL, "Band1X" REAL NOT NULL, "Band1Y" REAL NOT NULL,
    "Band1Ct2" REAL NOT NULL, "Band1Ct1" REAL NOT NULL, "Band1Ct0" REAL NOT NULL,
    "Band2Start" REAL NOT NULL,
    "Band2Cm" REAL NOT NULL, "Band2X" REAL NOT NULL, "Band2Y" REAL NOT NULL,
    "Band2Ct2" REAL NOT NULL, "Band2Ct1" REAL NOT NULL, "Band2Ct0" REAL NOT NULL,
    "Band3Start" REAL NOT NULL,
    "Band3Cm" REAL NOT NULL, "Band3X" REAL NOT NULL, "Band3Y" REAL NOT NULL,
    "Band3Ct2" REAL NOT NULL, "Band3Ct1" REAL NOT NULL, "Band3Ct0" REAL NOT NULL,
    "FreqMax" REAL NOT NULL, "BsatLimit" REAL NOT NULL);
CREATE TABLE "Shapes" (
    "Shape" TEXT NOT NULL, "FaceCount" INTEGER NOT NULL, "GapCount" INTEGER NOT NULL, "GapPosition" TEXT NOT NULL);
CREATE TABLE "UdShapes" (
    "Shape" TEXT NOT NULL, "ShapeCode" TEXT NOT NULL, "PictureFile" TEXT NOT NULL, "DimCount" INTEGER NOT NULL,
    "FaceCount" INTEGER NOT NULL, "GapCount" INTEGER NOT NULL, "GapPosition" TEXT NOT NULL);
CREATE TABLE "E cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "E/I cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "Planar E cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "Planar E/PLT cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "EC cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "EFD cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "EP cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "EPX cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "EQ cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "ER cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "Planar ER cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "ETD cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "P cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "P/I cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "PT cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "PTS cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "PQ cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "RM cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "RM/I cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "RM/ILP cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "U cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "U/I cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "bl" REAL NOT NULL, "TurnSideA" REAL NOT NULL, "TurnSideB" REAL NOT NULL,
    "TurnRadius" REAL NOT NULL, "Bcf" REAL NOT NULL, "hw" REAL NOT NULL, "lav" REAL NOT NULL,
    "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "Ring cores" (
    "ShapeCode" TEXT NOT NULL, "Size" TEXT NOT NULL, "le" REAL NOT NULL, "Ae" REAL NOT NULL, "Amin" REAL NOT NULL,
    "Veff" REAL NOT NULL, "OuterDiameter" REAL NOT NULL, "InnerDiameter" REAL NOT NULL, "Height" REAL NOT NULL,
    "CapDistance" REAL NOT NULL, "GradeList" TEXT NOT NULL, "DatasheetFile" TEXT NOT NULL);
CREATE TABLE "Wires" ("dout" REAL NOT NULL, "dcu" REAL NOT NULL);
-- TempC: the row's temperature in °C; the BH model does not read it.
CREATE TABLE "BHmath" (
    "Material" TEXT NOT NULL, "MuInitial" REAL NOT NULL, "TempC" REAL NOT NULL,
    "c4" REAL NOT NULL, "c5" REAL NOT NULL, "c6" REAL NOT NULL, "c7" REAL NOT NULL, "c8" REAL NOT NULL, "c9" REAL NOT NULL, "c10" REAL NOT NULL, "c11" REAL NOT NULL, "c12" REAL NOT NULL, "c13" REAL NOT NULL, "c14" REAL NOT NULL, "c15" REAL NOT NULL, "c16" REAL NOT NULL, "c17" REAL NOT NULL, "c18" REAL NOT NULL, "c19" REAL NOT NULL, "c20" REAL NOT NULL);
