#pragma once
// A reader and writer of profile ("INI") files with the rules of the Windows
// profile functions: section and key names match without regard to case and
// blanks around them; the first matching section and key count; a value loses
// the blanks around it (and one pair of enclosing quotes) and is cut at 255
// characters. An update rewrites the one line of its key in place, keeps every
// other byte of the file, and creates the file, the section or the key when
// missing. A line ends at CR LF, LF or a bare CR; text is UTF-8; the file's own
// line ending is kept.

#include <QString>

namespace kelmora::shell {

class ProfileFile {
public:
    /// Longest value handed out by value().
    static constexpr int kMaxValueLength = 255;

    explicit ProfileFile(QString path);

    /// The value of key in section, or "" when the file, section or key is missing.
    QString value(const QString& section, const QString& key) const;

    /// Writes key=value into section; false when the file cannot be written
    /// (the file is then left as it was).
    bool setValue(const QString& section, const QString& key, const QString& value) const;

    const QString& path() const { return path_; }

private:
    QString path_;
};

} // namespace kelmora::shell
