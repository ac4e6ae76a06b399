#!/usr/bin/env python3
"""Writes the catalogue's CSV sources (data/catalogue/*.csv) from the tables below.

The CSV files are the reviewed sources the build reads; this script is how
they were made and is rerun only when the data changes (python3 catalogue_sources.py).

Size data: effective parameters le, Ae, Amin, Ve as published for the standard
sizes (IEC 60205 method). Where a family is a pair variant closed by a flat
plate (E/I, P/I, U/I, planar E/PLT) the path is shorter by the two leg lengths
of the removed half: le(X/I) = le(X) - 2*D, D the half window height, with Ae
and Amin of the pair (this reproduces the published planar E/PLT values).
Ring cores are computed exactly from OD, ID and height with the IEC 60205
toroid formulas (le = pi*ln(OD/ID)/(1/ID - 1/OD), Ae = H*ln(OD/ID)^2/(2/ID - 2/OD)). Coil formers: breadth Bcf = 0.88 * window height, winding
height hw = 0.8 * window width, wall 0.1 * window width; a turn is a rounded
rectangle around the centre leg (sides A, B and radius R at the former's
surface), lav = 2*(A + B) + 2*pi*(R + hw/2).
"""
import csv
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'catalogue')

def num(v):
    """Shortest text that reads back as the same double."""
    if isinstance(v, int):
        return str(v)
    return repr(float(v)) if abs(v) >= 1e-4 or v == 0 else '%.6e' % v

def write(name, header, rows):
    with open(os.path.join(OUT, name), 'w', newline='') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(header)
        for r in rows:
            w.writerow([num(x) if isinstance(x, (int, float)) else x for x in r])

def r3(x):
    """Rounds to three significant figures, as data sheets print."""
    if x == 0:
        return 0.0
    d = 2 - int(math.floor(math.log10(abs(x))))
    v = round(x, d)
    return float(int(v)) if v == int(v) and abs(v) >= 100 else v

# ---------------------------------------------------------------- materials
# name, type, face, mu_i, Bsat25, Bsat100, Tc, [fmin, b2, b3, fmax] Hz,
# [(x, y) per band], calibration (f Hz, B T, Pv kW/m3 at 100 C), Tmin C, CT(25)/CT(100), BsatLimit T
GRADES = [
    ('MK21', 'power', 'polished', 4100, 540, 500, 230, [25e3, 70e3, 130e3, 200e3],
     [(1.25, 2.55), (1.35, 2.6), (1.45, 2.7)], (100e3, 0.2, 420), 100, 1.6, 0.40),
    ('MK22', 'power', 'polished', 3200, 490, 400, 215, [25e3, 150e3, 400e3, 800e3],
     [(1.3, 2.6), (1.55, 2.7), (1.85, 2.75)], (100e3, 0.2, 350), 90, 1.7, 0.33),
    ('MK23', 'power', 'ground', 3200, 490, 400, 215, [20e3, 100e3, 200e3, 300e3],
     [(1.3, 2.6), (1.45, 2.65), (1.6, 2.7)], (100e3, 0.2, 380), 80, 1.5, 0.33),
    ('MK24', 'power', 'polished', 3600, 480, 380, 210, [10e3, 50e3, 120e3, 200e3],
     [(1.2, 2.5), (1.3, 2.55), (1.45, 2.65)], (100e3, 0.2, 400), 100, 1.8, 0.32),
    ('MK25', 'power', 'polished', 3600, 480, 380, 210, [25e3, 100e3, 250e3, 400e3],
     [(1.3, 2.6), (1.45, 2.7), (1.65, 2.75)], (100e3, 0.2, 330), 90, 1.7, 0.32),
    ('MK26', 'power', 'polished', 3600, 490, 385, 215, [25e3, 120e3, 250e3, 400e3],
     [(1.3, 2.6), (1.45, 2.65), (1.6, 2.75)], (100e3, 0.2, 300), 90, 1.5, 0.32),
    ('MK27', 'power', 'polished', 4000, 500, 410, 220, [20e3, 100e3, 200e3, 400e3],
     [(1.28, 2.55), (1.45, 2.65), (1.65, 2.75)], (100e3, 0.2, 360), 100, 1.7, 0.34),
    ('MK28', 'power', 'polished', 3900, 470, 360, 205, [25e3, 150e3, 300e3, 400e3],
     [(1.3, 2.6), (1.45, 2.65), (1.6, 2.7)], (100e3, 0.2, 280), 80, 1.4, 0.30),
    ('MK29', 'power', 'polished', 4000, 500, 410, 220, [25e3, 100e3, 250e3, 400e3],
     [(1.3, 2.6), (1.45, 2.7), (1.65, 2.75)], (100e3, 0.2, 320), 90, 1.6, 0.34),
    ('MK30', 'power', 'polished', 4050, 480, 360, 210, [20e3, 100e3, 250e3, 400e3],
     [(1.3, 2.6), (1.45, 2.7), (1.65, 2.8)], (100e3, 0.2, 350), 100, 1.8, 0.30),
    # HK41: x and y are rewritten for every frequency (x = 6.4e-8 f, y = 20 f^-0.14);
    # each band's Cm is set so that the rewritten law meets the band's point.
    ('HK41', 'power', 'polished', 1430, 450, 350, 220, [250e3, 500e3, 1e6, 2e6],
     None, [(300e3, 0.05, 50), (700e3, 0.05, 180), (1.4e6, 0.03, 220)], 90, 1.6, 0.29),
    ('HK42', 'power', 'ground', 1800, 510, 430, 240, [50e3, 200e3, 500e3, 1e6],
     [(1.25, 2.5), (1.4, 2.6), (1.7, 2.7)], (100e3, 0.1, 70), 100, 1.5, 0.35),
    ('HK43', 'power', 'ground', 2950, 470, 365, 210, [50e3, 200e3, 500e3, 1e6],
     [(1.3, 2.6), (1.5, 2.7), (1.8, 2.8)], (100e3, 0.1, 55), 90, 1.7, 0.30),
    ('HK44', 'power', 'ground', 100, 350, 290, 300, [2e6, 4e6, 7e6, 10e6],
     [(1.5, 2.3), (1.7, 2.4), (1.9, 2.5)], (3e6, 0.01, 80), 80, 1.3, 0.24),
]

def ct_coefficients(tmin, r25):
    """CT(T) = ct2*T^2 - ct1*T + ct0 with its minimum at tmin, CT(100) = 1, CT(25) = r25."""
    k = (r25 - 1) / ((25 - tmin) ** 2 - (100 - tmin) ** 2)
    c0 = 1 - k * (100 - tmin) ** 2
    return k, 2 * k * tmin, k * tmin * tmin + c0

def ct(c, t):
    return c[0] * t * t - c[1] * t + c[2]

def band_of(f, bounds):
    for k in (2, 1, 0):
        if f >= bounds[k]:
            return k
    return 0

def material_rows():
    rows = []
    for g in GRADES:
        name, typ, face, mu, b25, b100, tc, bounds, xy, cal, tmin, r25, blim = g
        c = ct_coefficients(tmin, r25)
        if xy is None:  # HK41: rewritten exponents; stored pair is that of 500 kHz
            f0 = 500e3
            x0, y0 = 6.4e-8 * f0, 20 * f0 ** -0.14
            cms = []
            for (f, b, p) in cal:
                x, y = 6.4e-8 * f, 20 * f ** -0.14
                cms.append(p * 1e3 / (f ** x * b ** y * ct(c, 100)))
            xy = [(x0, y0)] * 3
        else:
            f, b, p = cal
            cms = [1.0]
            for k in (1, 2):  # continuous density at each band start, at the calibration flux
                fs = bounds[k]
                (xa, ya), (xb, yb) = xy[k - 1], xy[k]
                cms.append(cms[-1] * fs ** (xa - xb) * b ** (ya - yb))
            k = band_of(f, bounds)
            scale = p * 1e3 / (cms[k] * f ** xy[k][0] * b ** xy[k][1] * ct(c, 100))
            cms = [m * scale for m in cms]
        row = [name, typ, face, mu, b25, b100, tc]
        for k in range(3):
            row += [bounds[k], float('%.6g' % cms[k]), xy[k][0], float('%.6g' % xy[k][1]),
                    float('%.6g' % c[0]), float('%.6g' % c[1]), float('%.6g' % c[2])]
        row += [bounds[3], blim]
        rows.append(row)
    # The square-loop grade of the magnetic regulator: no loss fit.
    rows.append(['SK61', 'square loop', 'polished', 2000, 460, 370, 220] + [0.0] * 22 + [0.36])
    return rows

MAT_COLUMNS = ['Matname', 'MatType', 'MatingFace', 'MuInitial', 'Bsat25', 'Bsat100', 'CurieTemp', 'FreqMin',
               'Band1Cm', 'Band1X', 'Band1Y', 'Band1Ct2', 'Band1Ct1', 'Band1Ct0', 'Band2Start',
               'Band2Cm', 'Band2X', 'Band2Y', 'Band2Ct2', 'Band2Ct1', 'Band2Ct0', 'Band3Start',
               'Band3Cm', 'Band3X', 'Band3Y', 'Band3Ct2', 'Band3Ct1', 'Band3Ct0', 'FreqMax', 'BsatLimit']

# ---------------------------------------------------------------- BH model
PI = 3.141592654

def tail_rate(slope, rise, span):
    """Rate x of an outer branch's arctangent atan(x * u / span), u the distance
    from the border. The tail rises by `rise` over `span`, 70 % of it through the
    arctangent and 30 % along the straight line, and starts with the middle
    branch's `slope` at the border, so that dB/dH has no step there:
    0.7 * rise * x / (atan(x) * span) + 0.3 * rise / span = slope."""
    q = (slope * span / rise - 0.3) / 0.7  # x / atan(x), which rises from 1 at x = 0
    if q <= 1:
        raise ValueError('the middle branch is too flat at the border for a tail that bends over')
    lo, hi = 0.0, 1.0
    while hi / math.atan(hi) < q:
        hi *= 2
    for _ in range(100):
        x = (lo + hi) / 2
        if x / math.atan(x) < q:
            lo = x
        else:
            hi = x
    return (lo + hi) / 2

def bh_coefficients(hc, br, b250, w=None):
    """c4..c20 of the three-branch model: middle arctangent through 0 at +hc with
    remanence br (B at H = 0 of the descending branch) between the borders hc -+ w,
    outer branches that meet it with its value and its slope and rise by the same
    amount to +-250 A/m, the upper one to b250."""
    amp = 0.95 * b250
    c4 = math.tan(br * PI / (2 * amp)) / hc
    if w is None:
        w = max(40.0, 3 * hc)
    c7, c14 = hc + w, hc - w
    mid = lambda h: (2 * amp / PI) * math.atan(c4 * (h - hc))
    slope = lambda h: (2 * amp / PI) * c4 / (1 + (c4 * (h - hc)) ** 2)
    rest = b250 - mid(c7)
    span_u, span_l = 250 - c7, c14 + 250
    c12 = 0.3 * rest / span_u
    c13 = mid(c7) - (c7 - hc) * c12
    x_u = tail_rate(slope(c7), rest, span_u)
    c9 = x_u / span_u
    c10 = 0.7 * rest * PI / (2 * math.atan(x_u))
    c19 = 0.3 * rest / span_l
    c20 = mid(c14) - (c14 - hc) * c19
    x_l = tail_rate(slope(c14), rest, span_l)
    c16 = x_l / span_l
    c17 = 0.7 * rest * PI / (2 * math.atan(x_l))
    return [c4, amp, hc, c7, 1.0, c9, c10, c7, c12, c13, c14, 1.0, c16, c17, c14, c19, c20]

def bh_rows():
    rows = []
    for g in GRADES:
        name, mu, b25, b100 = g[0], g[3], g[4] / 1000, g[5] / 1000
        if name == 'HK44':
            # NiZn: the +-250 A/m loop is a minor loop. At the usual borders hc -+ 3 hc
            # its middle arctangent is too flat for a tail that starts with its slope
            # to bend over on the way to b250, so its branches meet at hc -+ 60 A/m.
            points = [(25, mu, 45, 0.06, 0.15, 60), (100, mu * 1.1, 35, 0.05, 0.13, 60),
                      (140, mu * 1.05, 30, 0.045, 0.12, 60)]
        else:
            hc25 = 21 * math.sqrt(2200 / mu)
            points = [(25, mu, hc25, 0.32 * b25, 0.82 * b25, None),
                      (100, mu * 1.25, 0.65 * hc25, 0.26 * b100, 0.82 * b100, None),
                      (140, mu * 1.1, 0.55 * hc25, 0.22 * 0.9 * b100, 0.82 * 0.9 * b100, None)]
        for t, m, hc, br, bs, w in points:
            cs = [float('%.10g' % v) for v in bh_coefficients(round(hc, 2), br, bs, w)]
            rows.append(['%03d_%s' % (t, name), round(m), t] + cs)
    return rows

# ---------------------------------------------------------------- sizes
# Grade sets by use.
LOWF = 'MK21,MK24,MK25,MK27'
MIDF = 'MK22,MK25,MK26,MK28,MK29,MK30'
HIGHF = 'HK41,HK42,HK43'
ALL_MK = 'MK21,MK22,MK23,MK24,MK25,MK26,MK27,MK28,MK29,MK30'

def former(bl, w, leg):
    """Coil former of a window (height bl, width w) around a leg: ('rect', F, C) or ('round', d)."""
    bcf = round(0.88 * bl, 2)
    hw = round(0.8 * w, 2)
    wall = round(max(0.3, 0.1 * w), 2)
    if leg[0] == 'rect':
        a, b, r = leg[1], leg[2], wall
    else:
        a, b, r = 0.0, 0.0, round(leg[1] / 2 + wall, 3)
    lav = round(2 * (a + b) + 2 * math.pi * (r + hw / 2), 1)
    return a, b, r, bcf, hw, lav

def size_row(code, size, le, ae, amin, ve, bl, w, leg, grades, sheet):
    a, b, r, bcf, hw, lav = former(bl, w, leg)
    if abs(ve - le * ae) > 0.015 * le * ae:
        ve = r3(le * ae)
    return [code, size, le, ae, amin, ve, bl, a, b, r, bcf, hw, lav, grades, sheet]

def sheet_name(size):
    out = ''.join(ch if ch.isalnum() else '_' for ch in size)
    return out.strip('_').replace('__', '_') + '.pdf'

# E cores: size, le, Ae, Amin, Ve, D (half window height), E (window span), F (leg width), C (depth)
E_CORES = [
    ('E13/7/4', 29.7, 12.4, 12.2, 368, 4.6, 9.0, 3.7, 3.7, HIGHF + ',MK25'),
    ('E16/8/5', 37.6, 20.1, 19.3, 750, 5.7, 11.3, 4.7, 4.7, HIGHF + ',MK22,MK25'),
    ('E19/8/5', 39.9, 22.6, 22.1, 900, 5.7, 14.0, 4.85, 4.85, 'HK42,HK43,MK22,MK25'),
    ('E20/10/6', 46.0, 32.0, 31.2, 1490, 6.3, 14.1, 5.9, 5.9, HIGHF + ',' + MIDF),
    ('E25/10/6', 48.8, 39.5, 37.0, 1930, 6.4, 18.8, 6.35, 6.35, 'HK43,MK22,MK25,MK29'),
    ('E25/13/7', 57.5, 52.5, 51.5, 3020, 8.7, 17.5, 7.3, 7.3, HIGHF + ',' + MIDF),
    ('E30/15/7', 67.0, 60.0, 49.0, 4000, 9.7, 19.5, 7.3, 7.3, 'HK42,HK43,' + MIDF),
    ('E32/16/9', 74.0, 83.0, 81.4, 6180, 11.2, 22.7, 9.5, 9.5, 'HK42,HK43,' + MIDF),
    ('E34/14/9', 69.3, 80.5, 80.5, 5590, 9.8, 25.5, 9.3, 9.3, 'MK22,MK25,MK28'),
    ('E36/18/11', 82.1, 121, 121, 9940, 12.5, 25.3, 11.1, 11.1, 'MK22,MK25,MK29'),
    ('E42/21/15', 97.0, 178, 175, 17300, 14.8, 29.5, 12.2, 15.2, 'HK42,' + ALL_MK),
    ('E42/21/20', 98.0, 233, 233, 22700, 14.8, 29.5, 12.2, 20.0, 'HK42,' + ALL_MK),
    ('E47/20/16', 89.3, 234, 229, 20800, 12.1, 32.4, 15.6, 15.6, 'MK21,MK22,MK25,MK27,MK29'),
    ('E55/28/21', 124, 353, 353, 43900, 18.5, 37.5, 17.2, 20.6, ALL_MK),
    ('E55/28/25', 123, 420, 420, 52000, 18.5, 37.5, 17.2, 24.6, ALL_MK),
    ('E56/24/19', 107, 337, 337, 36000, 14.6, 38.1, 18.8, 18.8, LOWF + ',MK29'),
    ('E65/32/27', 147, 540, 540, 79000, 22.2, 44.2, 20.0, 27.4, LOWF + ',MK22,MK30'),
    ('E71/33/32', 149, 683, 683, 102000, 21.9, 48.0, 22.0, 32.0, LOWF + ',MK30'),
    ('E80/38/20', 184, 392, 392, 72300, 28.1, 59.1, 19.8, 19.8, LOWF),
    ('E100/60/28', 274, 738, 738, 202000, 46.9, 72.0, 27.5, 27.5, 'MK21,MK24,MK27'),
]

def e_family():
    rows, ei = [], []
    for s, le, ae, amin, ve, d, e, f, c, grades in E_CORES:
        w = (e - f) / 2
        rows.append(size_row('E', s, le, ae, amin, ve, 2 * d, w, ('rect', f, c), grades, sheet_name(s)))
        if s in ('E13/7/4', 'E16/8/5', 'E20/10/6', 'E25/13/7', 'E30/15/7', 'E32/16/9', 'E42/21/15',
                 'E55/28/21', 'E65/32/27', 'E71/33/32'):
            name = s + '/I'
            lei = r3(le - 2 * d)
            ei.append(size_row('E/I', name, lei, ae, amin, r3(lei * ae), d, w, ('rect', f, c),
                               grades, sheet_name(name)))
    return rows, ei

# Planar E: size, le, Ae, Amin, Ve (pair), D, E, F, C; with its PLT plate le, Ve
PLANAR_E = [
    ('E14/3.5/5', 20.7, 14.5, 14.5, 300, 2.0, 11.0, 3.0, 5.0, 16.7, 240, 'HK41,HK43,MK22'),
    ('E18/4/10', 24.3, 39.5, 39.5, 960, 2.0, 14.0, 4.0, 10.0, 20.3, 800, 'HK41,HK43,MK22,MK25'),
    ('E22/6/16', 32.5, 78.5, 78.5, 2550, 3.2, 16.8, 5.0, 15.8, 26.1, 2040, HIGHF + ',MK22,MK25'),
    ('E32/6/20', 41.4, 130, 130, 5380, 3.2, 25.4, 6.35, 20.3, 35.1, 4560, HIGHF + ',MK22,MK25,MK29'),
    ('E38/8/25', 52.4, 194, 194, 10200, 4.45, 30.2, 7.6, 25.4, 43.7, 8460, 'HK42,HK43,MK22,MK25,MK29'),
    ('E43/10/28', 61.1, 229, 229, 13900, 5.4, 34.7, 8.1, 27.9, 50.4, 11500, 'HK42,HK43,MK22,MK25,MK29'),
    ('E58/11/38', 80.6, 308, 308, 24600, 6.5, 50.0, 8.1, 38.1, 67.7, 20800, 'HK42,MK22,MK25,MK29'),
    ('E64/10/50', 79.9, 519, 519, 40700, 5.1, 53.6, 10.2, 50.8, 69.7, 36200, 'HK42,MK22,MK25,MK29'),
]

def planar_e_family():
    pairs, plates = [], []
    for s, le, ae, amin, ve, d, e, f, c, lep, vep, grades in PLANAR_E:
        w = (e - f) / 2
        pairs.append(size_row('Eplanar', s, le, ae, amin, ve, 2 * d, w, ('rect', f, c), grades, sheet_name(s)))
        name = s + '/PLT'
        plates.append(size_row('PlanarE/PLT', name, lep, ae, amin, vep, d, w, ('rect', f, c), grades,
                               sheet_name(name)))
    return pairs, plates

# Round-leg families: code, [size, le, Ae, Amin, Ve, window height bl (pair), window width, leg d, grades]
ROUND = {
    'EC': [
        ('EC35', 77.4, 84.3, 71.0, 6530, 24.6, 6.6, 9.5, 'MK22,MK25,MK29'),
        ('EC41', 89.3, 121, 106, 10800, 27.8, 7.7, 11.6, 'MK22,MK25,MK29'),
        ('EC52', 105, 180, 141, 18800, 31.0, 9.8, 13.4, 'MK21,MK25,MK27'),
        ('EC70', 144, 279, 211, 40100, 44.8, 14.0, 16.4, 'MK21,MK25,MK27'),
    ],
    'EP': [
        ('EP7', 15.7, 10.3, 8.55, 162, 5.2, 1.5, 3.4, 'HK41,HK43'),
        ('EP10', 19.2, 11.3, 8.55, 215, 7.2, 1.9, 3.45, 'HK41,HK43,MK22'),
        ('EP13', 24.2, 19.5, 14.9, 472, 9.0, 2.4, 4.5, 'HK41,HK43,MK22'),
        ('EP17', 29.2, 33.7, 25.5, 985, 11.2, 3.0, 5.7, 'HK42,HK43,MK22'),
        ('EP20', 39.8, 78.7, 60.8, 3140, 14.0, 3.6, 8.8, 'HK42,MK22,MK25'),
    ],
    'EQ': [
        ('EQ20', 32.4, 59.9, 59.9, 1940, 8.6, 4.2, 8.8, 'HK41,HK43,MK22'),
        ('EQ25', 41.4, 100, 95.0, 4140, 11.0, 5.0, 11.4, 'HK43,MK22,MK25'),
        ('EQ30', 46.0, 108, 95.0, 4970, 11.0, 6.7, 11.8, 'HK43,MK22,MK25,MK29'),
        ('EQ38', 59.9, 176, 165, 10500, 15.0, 7.5, 15.0, 'MK22,MK25,MK29'),
    ],
    'ER': [
        ('ER11/5', 14.7, 11.9, 10.3, 174, 4.2, 2.1, 4.3, 'HK41,HK43'),
        ('ER14.5/6', 19.0, 17.6, 15.0, 333, 5.6, 2.7, 4.8, 'HK41,HK43,MK22'),
        ('ER28/14', 64.0, 81.4, 77.0, 5260, 19.6, 5.8, 11.4, 'HK43,MK22,MK25,MK29'),
        ('ER35/21', 90.8, 107, 100, 9710, 29.6, 6.5, 11.3, 'MK22,MK25,MK29'),
        ('ER42/22', 98.5, 194, 188, 19100, 30.8, 7.9, 15.5, 'MK21,MK25,MK29'),
        ('ER54/18', 92.0, 250, 240, 23000, 22.0, 10.6, 18.0, 'MK21,MK25,MK29'),
    ],
    'ER planar': [
        ('ER9.5/2.5/5', 14.2, 8.47, 7.6, 120, 3.2, 1.6, 3.5, 'HK41,HK43,HK44'),
        ('ER11/2.5/6', 14.7, 11.9, 10.3, 174, 3.0, 1.9, 4.25, 'HK41,HK43,HK44'),
        ('ER14.5/3/7', 19.0, 17.6, 15.0, 333, 3.1, 2.6, 4.7, 'HK41,HK43'),
        ('ER18/3/10', 22.1, 30.2, 30.2, 667, 3.1, 3.2, 6.2, 'HK41,HK43,MK22'),
        ('ER23/5/13', 29.5, 50.3, 50.3, 1490, 4.2, 4.0, 8.0, 'HK41,HK43,MK22'),
        ('ER25/6/15', 35.1, 70.0, 70.0, 2460, 6.3, 4.3, 9.4, 'HK42,HK43,MK22'),
    ],
    'ETD': [
        ('ETD29/16/10', 72.0, 76.0, 71.0, 5470, 22.0, 6.1, 9.8, 'HK42,' + MIDF),
        ('ETD34/17/11', 78.6, 97.1, 91.6, 7640, 23.6, 7.4, 10.8, 'HK42,' + ALL_MK),
        ('ETD39/20/13', 92.2, 125, 123, 11500, 28.4, 8.4, 12.5, 'HK42,' + ALL_MK),
        ('ETD44/22/15', 103, 173, 172, 17800, 32.2, 8.8, 14.9, ALL_MK),
        ('ETD49/25/16', 114, 211, 209, 24000, 35.4, 10.0, 16.1, ALL_MK),
        ('ETD54/28/19', 127, 280, 280, 35500, 40.4, 11.65, 17.9, LOWF + ',MK22,MK30'),
        ('ETD59/31/22', 139, 368, 360, 51500, 45.0, 11.75, 21.2, LOWF + ',MK30'),
    ],
    'P': [
        ('P9/5', 12.5, 10.1, 7.9, 126, 3.6, 1.8, 3.9, 'HK41,HK43'),
        ('P11/7', 15.9, 16.2, 13.3, 258, 4.4, 2.15, 4.7, 'HK41,HK43,MK22'),
        ('P14/8', 20.0, 25.1, 19.8, 502, 5.6, 2.8, 6.0, 'HK41,HK43,MK22'),
        ('P18/11', 25.8, 43.3, 35.2, 1120, 7.2, 3.65, 7.6, 'HK42,HK43,MK22,MK25'),
        ('P22/13', 31.5, 63.4, 51.3, 2000, 9.2, 4.25, 9.4, 'HK42,HK43,MK22,MK25'),
        ('P26/16', 37.6, 93.9, 76.5, 3530, 11.0, 4.85, 11.5, 'HK42,MK22,MK25,MK29'),
        ('P30/19', 45.2, 136, 115, 6190, 13.0, 5.75, 13.5, 'MK22,MK25,MK29'),
        ('P36/22', 53.2, 202, 172, 10700, 14.6, 6.85, 16.2, 'MK22,MK25,MK29'),
        ('P42/29', 68.6, 265, 214, 18200, 20.3, 8.85, 17.9, 'MK21,MK25,MK27'),
        ('P66/56', 123, 717, 610, 88200, 43.4, 13.05, 28.4, 'MK21,MK24,MK27'),
    ],
    'PQ': [
        ('PQ20/16', 37.4, 62.0, 59.1, 2310, 10.3, 4.6, 8.8, 'HK42,HK43,' + MIDF),
        ('PQ20/20', 45.4, 62.0, 59.1, 2790, 14.3, 4.6, 8.8, 'HK42,HK43,' + MIDF),
        ('PQ26/20', 46.3, 119, 108, 5490, 11.5, 5.25, 12.0, 'HK42,' + MIDF),
        ('PQ26/25', 55.5, 118, 108, 6530, 16.1, 5.25, 12.0, 'HK42,' + MIDF),
        ('PQ32/20', 55.5, 170, 142, 9420, 11.5, 7.0, 13.45, MIDF),
        ('PQ32/30', 74.7, 161, 142, 12000, 21.3, 7.0, 13.45, MIDF),
        ('PQ35/35', 87.9, 190, 162, 16700, 25.0, 8.8, 14.35, ALL_MK),
        ('PQ40/40', 102, 201, 175, 20500, 29.5, 11.05, 14.9, ALL_MK),
        ('PQ50/50', 113, 328, 314, 37100, 36.1, 12.0, 20.0, LOWF + ',MK30'),
    ],
    # RM cores with centre hole; RM/I the same sizes without it; RM/ILP low profile without it.
    'RM': [
        ('RM4', 22.7, 11.0, 8.2, 250, 6.5, 1.9, 3.9, 'HK41,HK43'),
        ('RM5', 22.1, 21.2, 14.5, 468, 6.5, 2.2, 4.8, 'HK41,HK43,MK22'),
        ('RM6S', 29.2, 31.0, 25.3, 910, 8.2, 2.6, 6.3, 'HK41,HK43,MK22'),
        ('RM7', 30.0, 39.6, 31.0, 1190, 8.4, 2.9, 7.25, 'HK42,HK43,MK22'),
        ('RM8', 38.0, 52.0, 45.0, 1980, 11.0, 3.3, 8.4, 'HK42,HK43,MK22,MK25'),
        ('RM10', 44.6, 83.2, 71.5, 3710, 12.7, 4.15, 10.7, 'HK42,MK22,MK25,MK29'),
        ('RM12', 56.6, 125, 111, 7110, 16.8, 5.0, 12.6, 'MK22,MK25,MK29'),
        ('RM14', 70.0, 168, 144, 11800, 21.0, 5.8, 14.75, 'MK22,MK25,MK29'),
    ],
    'RM/I': [
        ('RM4/I', 21.0, 14.5, 10.3, 305, 6.5, 1.9, 3.9, 'HK41,HK43'),
        ('RM5/I', 22.1, 26.0, 18.1, 574, 6.5, 2.2, 4.8, 'HK41,HK43,MK22'),
        ('RM6S/I', 29.2, 37.0, 31.2, 1090, 8.2, 2.6, 6.3, 'HK41,HK43,MK22'),
        ('RM8/I', 38.0, 64.0, 55.0, 2440, 11.0, 3.3, 8.4, 'HK42,HK43,MK22,MK25'),
        ('RM10/I', 44.6, 96.6, 89.1, 4310, 12.7, 4.15, 10.7, 'HK42,MK22,MK25,MK29'),
        ('RM12/I', 56.6, 146, 125, 8340, 16.8, 5.0, 12.6, 'MK22,MK25,MK29'),
        ('RM14/I', 70.0, 198, 168, 13900, 21.0, 5.8, 14.75, 'MK22,MK25,MK29'),
    ],
    'RM/ILP': [
        ('RM4/ILP', 17.3, 14.5, 10.3, 251, 3.5, 1.9, 3.9, 'HK41,HK43'),
        ('RM5/ILP', 17.5, 24.8, 18.1, 434, 3.6, 2.2, 4.8, 'HK41,HK43,MK22'),
        ('RM6S/ILP', 21.8, 36.6, 31.2, 800, 4.4, 2.6, 6.3, 'HK41,HK43,MK22'),
        ('RM7/ILP', 23.5, 44.9, 39.6, 1060, 4.8, 2.9, 7.25, 'HK42,HK43,MK22'),
        ('RM8/ILP', 29.6, 63.7, 55.0, 1890, 6.3, 3.3, 8.4, 'HK42,HK43,MK22,MK25'),
        ('RM10/ILP', 33.9, 96.6, 89.1, 3280, 7.2, 4.15, 10.7, 'HK42,MK22,MK25,MK29'),
        ('RM12/ILP', 42.0, 146, 125, 6140, 9.6, 5.0, 12.6, 'MK22,MK25,MK29'),
        ('RM14/ILP', 50.9, 200, 170, 10200, 11.6, 5.8, 14.75, 'MK22,MK25,MK29'),
    ],
    # Pot cores with wide slots for thick wire exits: PT, and PTS with an extra slot pair.
    'PT': [
        ('PT14/8', 20.0, 24.2, 19.2, 484, 5.6, 2.8, 6.0, 'HK43,MK22'),
        ('PT18/11', 25.8, 41.6, 34.2, 1070, 7.2, 3.65, 7.6, 'HK43,MK22,MK25'),
        ('PT23/11', 26.3, 64.5, 51.3, 1700, 7.2, 4.4, 9.8, 'HK43,MK22,MK25'),
        ('PT23/18', 37.4, 64.5, 51.3, 2410, 13.4, 4.4, 9.8, 'MK22,MK25'),
        ('PT30/19', 45.2, 131, 111, 5920, 13.0, 5.75, 13.5, 'MK22,MK25,MK29'),
    ],
    'PTS': [
        ('PTS14/8', 20.0, 23.3, 18.4, 466, 5.6, 2.8, 6.0, 'HK43,MK22'),
        ('PTS18/11', 25.8, 40.1, 32.9, 1030, 7.2, 3.65, 7.6, 'HK43,MK22,MK25'),
        ('PTS23/11', 26.3, 62.1, 49.4, 1630, 7.2, 4.4, 9.8, 'HK43,MK22,MK25'),
        ('PTS23/18', 37.4, 62.1, 49.4, 2320, 13.4, 4.4, 9.8, 'MK22,MK25'),
        ('PTS30/19', 45.2, 126, 107, 5700, 13.0, 5.75, 13.5, 'MK22,MK25,MK29'),
    ],
    'EPX': [
        ('EPX7/5', 14.6, 12.6, 9.4, 184, 5.0, 1.5, 4.0, 'HK41,HK43'),
        ('EPX9/9', 21.7, 13.6, 10.3, 295, 8.2, 1.7, 4.2, 'HK41,HK43'),
        ('EPX10/7', 18.9, 16.2, 12.4, 306, 6.6, 1.9, 4.6, 'HK41,HK43,MK22'),
    ],
}

def round_family(code):
    return [size_row(code, s, le, ae, amin, ve, bl, w, ('round', d), grades, sheet_name(s))
            for s, le, ae, amin, ve, bl, w, d, grades in ROUND[code]]

def p_i_family():
    rows = []
    for s, le, ae, amin, ve, bl, w, d, grades in ROUND['P']:
        name = s + '/I'
        lei = r3(le - bl)
        rows.append(size_row('P/I', name, lei, ae, amin, r3(lei * ae), bl / 2, w, ('round', d), grades,
                             sheet_name(name)))
    return rows

# EFD: flat centre leg F x thickness; size, le, Ae, Amin, Ve, bl, w, F, t
EFD = [
    ('EFD10/5/3', 23.7, 7.2, 6.5, 171, 7.5, 1.55, 4.55, 1.45, 'HK41,HK43,HK44'),
    ('EFD12/6/3.5', 28.5, 11.4, 10.7, 325, 9.1, 1.8, 5.4, 2.0, 'HK41,HK43,HK44'),
    ('EFD15/8/5', 34.0, 15.0, 12.2, 510, 11.0, 2.85, 5.3, 2.4, 'HK41,HK43,MK22'),
    ('EFD20/10/7', 47.0, 31.0, 29.0, 1460, 15.4, 3.25, 8.9, 3.6, 'HK41,HK43,MK22,MK25'),
    ('EFD25/13/9', 57.0, 58.0, 55.0, 3300, 18.6, 3.65, 11.4, 5.2, 'HK42,HK43,MK22,MK25'),
    ('EFD30/15/9', 68.0, 69.0, 66.0, 4700, 22.4, 3.9, 14.6, 4.9, 'HK42,HK43,MK22,MK25'),
]

def efd_family():
    return [size_row('EFD', s, le, ae, amin, ve, bl, w, ('rect', f, t), g, sheet_name(s))
            for s, le, ae, amin, ve, bl, w, f, t, g in EFD]

# U cores: size, le, Ae, Amin, Ve (pair), D (half window height), window width, leg width, depth
U_CORES = [
    ('U15/11/6', 48.2, 32.3, 32.3, 1560, 6.3, 6.5, 4.8, 6.4, 'MK22,MK25'),
    ('U20/16/7', 68.0, 56.0, 56.0, 3800, 9.7, 8.4, 6.5, 7.5, 'MK22,MK25,MK29'),
    ('U25/20/13', 88.4, 100, 100, 8840, 12.6, 10.0, 7.5, 12.7, 'MK22,MK25,MK29'),
    ('U30/25/16', 111, 151, 151, 16700, 15.6, 11.4, 9.6, 16.0, 'MK21,MK25,MK29'),
    ('U67/27/14', 173, 204, 204, 35200, 12.7, 38.8, 14.2, 14.4, 'MK21,MK24,MK27'),
    ('U93/76/16', 354, 448, 448, 159000, 48.0, 34.6, 28.0, 16.0, 'MK21,MK24,MK27'),
    ('U100/57/25', 285, 645, 645, 184000, 32.2, 49.2, 25.4, 25.4, 'MK21,MK24,MK27'),
]

def u_family():
    rows, ui = [], []
    for s, le, ae, amin, ve, d, w, f, c, g in U_CORES:
        rows.append(size_row('U', s, le, ae, amin, ve, 2 * d, w, ('rect', f, c), g, sheet_name(s)))
        if s in ('U20/16/7', 'U25/20/13', 'U30/25/16', 'U67/27/14', 'U93/76/16'):
            name = s + '/I'
            lei = r3(le - 2 * d)
            ui.append(size_row('U/I', name, lei, ae, amin, r3(lei * ae), d, w, ('rect', f, c), g,
                               sheet_name(name)))
    return rows, ui

# Ring cores: OD, ID, H (mm), grades
RINGS = [
    (2.5, 1.5, 1.0, 'HK41,HK44'), (3.9, 2.2, 1.3, 'HK41,HK44'), (4.0, 2.2, 1.1, 'HK43,HK44'),
    (5.8, 3.1, 1.5, 'HK43,HK44,SK61'), (6.3, 3.8, 2.5, 'HK41,HK43,MK22,SK61'), (9.5, 4.8, 3.2, 'HK43,MK22,SK61'),
    (8.0, 4.0, 4.0, 'HK43,MK22'), (10.0, 6.0, 4.0, 'HK41,HK43,MK22,MK25,SK61'), (12.5, 7.5, 5.0, 'HK43,MK22,MK25,SK61'),
    (13.0, 7.5, 5.0, 'HK43,MK22,MK25'), (14.0, 9.0, 5.0, 'HK43,MK22,MK25,SK61'),
    (17.0, 10.7, 6.8, 'MK22,MK25,SK61'), (19.0, 11.0, 10.0, 'MK22,MK25'), (16.0, 9.6, 6.3, 'MK22,MK25,SK61'), (20.0, 10.0, 7.0, 'MK22,MK25,SK61'),
    (22.0, 14.0, 6.4, 'MK22,MK25,MK29,SK61'), (23.0, 14.0, 7.0, 'MK22,MK25,MK29'), (25.0, 15.0, 10.0, 'MK22,MK25,MK29,SK61'),
    (26.0, 15.0, 11.0, 'MK21,MK25,MK29'), (29.0, 19.0, 7.5, 'MK21,MK25,MK29,SK61'), (29.0, 19.0, 15.0, 'MK21,MK25,MK29'),
    (32.0, 19.0, 13.0, 'MK21,MK25,MK29,SK61'), (36.0, 23.0, 10.0, 'MK21,MK25,MK29,SK61'), (36.0, 23.0, 15.0, 'MK21,MK25,MK29'),
    (39.0, 20.0, 13.0, 'MK21,MK25,MK29'), (42.0, 26.0, 13.0, 'MK21,MK25,SK61'), (42.0, 26.0, 18.0, 'MK21,MK25'),
    (40.0, 24.0, 16.0, 'MK21,MK24,MK25,SK61'), (50.0, 30.0, 19.0, 'MK21,MK24,MK25'), (55.0, 32.0, 18.0, 'MK21,MK24,MK25'), (58.0, 41.0, 18.0, 'MK21,MK24,MK27'),
    (63.0, 38.0, 25.0, 'MK21,MK24,MK27'), (74.0, 39.0, 13.0, 'MK21,MK24,MK27'), (80.0, 40.0, 15.0, 'MK21,MK24,MK27'), (87.0, 54.0, 14.0, 'MK21,MK24'),
    (102.0, 66.0, 15.0, 'MK21,MK24'), (107.0, 65.0, 18.0, 'MK21,MK24'), (107.0, 65.0, 25.0, 'MK21,MK24'), (140.0, 106.0, 25.0, 'MK21,MK24'),
]

def fmt(v):
    return ('%g' % v)

def ring_family():
    rows = []
    for od, id_, h, grades in RINGS:
        ln = math.log(od / id_)
        le = math.pi * ln / (1 / id_ - 1 / od)
        ae = h * ln * ln / (2 / id_ - 2 / od)
        size = 'T%s/%s/%s' % (fmt(od), fmt(id_), fmt(h))
        le3, ae3 = r3(le), r3(ae)
        cap = 0.3 if od < 20 else 0.5
        # Amin: the published convention for rings, equal to Ae (the geometric
        # section h*(OD-ID)/2 is larger than the 1/r-weighted Ae).
        rows.append(['TOROID', size, le3, ae3, ae3, r3(le3 * ae3), od, id_, h, cap,
                     grades, sheet_name(size)])
    return rows

# ---------------------------------------------------------------- other tables
SHAPES = [
    ('E cores', 2, 1, 'middle'), ('E/I cores', 2, 1, 'end'), ('Planar E cores', 2, 1, 'middle'),
    ('Planar E/PLT cores', 2, 1, 'end'), ('EC cores', 2, 1, 'middle'), ('EFD cores', 2, 1, 'middle'),
    ('EP cores', 2, 1, 'middle'), ('EPX cores', 2, 1, 'middle'), ('EQ cores', 2, 1, 'middle'),
    ('ER cores', 2, 1, 'middle'), ('Planar ER cores', 2, 1, 'middle'), ('ETD cores', 2, 1, 'middle'),
    ('P cores', 2, 1, 'middle'), ('P/I cores', 2, 1, 'end'), ('PT cores', 2, 1, 'middle'),
    ('PTS cores', 2, 1, 'middle'), ('PQ cores', 2, 1, 'middle'), ('RM cores', 2, 1, 'middle'),
    ('RM/I cores', 2, 1, 'middle'), ('RM/ILP cores', 2, 1, 'middle'), ('U cores', 2, 2, 'middle'),
    ('U/I cores', 2, 2, 'end'), ('RING cores', 0, 0, 'middle'),
]

UDSHAPES = [
    ('Toroid, rectangular section', 'TORREC', 'torrec.svg', 3, 0, 0, 'middle'),
    ('Toroid, chamfered edges', 'TORCHAM', 'torcham.svg', 5, 0, 0, 'middle'),
    ('Toroid, curved faces', 'TORCURV', 'torcurv.svg', 4, 0, 0, 'middle'),
    ('U core pair', 'U', 'ushape.svg', 5, 2, 2, 'middle'),
    ('Two-hole core', 'MULTI', 'multi.svg', 4, 0, 0, 'middle'),
    ('E core pair', 'E', 'eshape.svg', 6, 2, 1, 'middle'),
    ('Rod', 'ROD', 'rod.svg', 2, 0, 0, 'middle'),
    ('Tube', 'TUB', 'tube.svg', 3, 0, 0, 'middle'),
    ('Bar', 'BAR', 'bar.svg', 3, 0, 0, 'middle'),
    ('Rod with flats', 'RODFLAT', 'rodflat.svg', 3, 0, 0, 'middle'),
]

# IEC 60317-0-1 grade 1: nominal copper diameter, maximum overall diameter (mm)
WIRES = [(0.060, 0.050), (0.066, 0.056), (0.074, 0.063), (0.083, 0.071), (0.093, 0.080), (0.103, 0.090),
         (0.114, 0.100), (0.127, 0.112), (0.141, 0.125), (0.157, 0.140), (0.177, 0.160), (0.199, 0.180),
         (0.220, 0.200), (0.246, 0.224), (0.272, 0.250), (0.304, 0.280), (0.340, 0.315), (0.380, 0.355),
         (0.426, 0.400), (0.477, 0.450), (0.529, 0.500), (0.592, 0.560), (0.664, 0.630), (0.746, 0.710),
         (0.838, 0.800), (0.939, 0.900), (1.041, 1.000), (1.163, 1.120), (1.296, 1.250), (1.448, 1.400),
         (1.650, 1.600), (1.852, 1.800), (2.053, 2.000)]

SIZE_COLUMNS = ['ShapeCode', 'Size', 'le', 'Ae', 'Amin', 'Veff', 'bl', 'TurnSideA', 'TurnSideB', 'TurnRadius',
                'Bcf', 'hw', 'lav', 'GradeList', 'DatasheetFile']
RING_COLUMNS = ['ShapeCode', 'Size', 'le', 'Ae', 'Amin', 'Veff', 'OuterDiameter', 'InnerDiameter', 'Height',
                'CapDistance', 'GradeList', 'DatasheetFile']
BH_COLUMNS = ['Material', 'MuInitial', 'TempC'] + ['c%d' % k for k in range(4, 21)]

# CSV file of each size table (the table names hold "/" and blanks).
SIZE_FILES = [
    ('E cores', 'e_cores.csv'), ('E/I cores', 'ei_cores.csv'), ('Planar E cores', 'planar_e_cores.csv'),
    ('Planar E/PLT cores', 'planar_e_plt_cores.csv'), ('EC cores', 'ec_cores.csv'), ('EFD cores', 'efd_cores.csv'),
    ('EP cores', 'ep_cores.csv'), ('EPX cores', 'epx_cores.csv'), ('EQ cores', 'eq_cores.csv'),
    ('ER cores', 'er_cores.csv'), ('Planar ER cores', 'planar_er_cores.csv'), ('ETD cores', 'etd_cores.csv'),
    ('P cores', 'p_cores.csv'), ('P/I cores', 'pi_cores.csv'), ('PT cores', 'pt_cores.csv'),
    ('PTS cores', 'pts_cores.csv'), ('PQ cores', 'pq_cores.csv'), ('RM cores', 'rm_cores.csv'),
    ('RM/I cores', 'rmi_cores.csv'), ('RM/ILP cores', 'rmilp_cores.csv'), ('U cores', 'u_cores.csv'),
    ('U/I cores', 'ui_cores.csv'), ('Ring cores', 'ring_cores.csv'),
]

def main():
    os.makedirs(OUT, exist_ok=True)
    write('materials.csv', MAT_COLUMNS, material_rows())
    write('shapes.csv', ['Shape', 'FaceCount', 'GapCount', 'GapPosition'], SHAPES)
    write('udshapes.csv', ['Shape', 'ShapeCode', 'PictureFile', 'DimCount', 'FaceCount', 'GapCount',
                           'GapPosition'], UDSHAPES)
    e, ei = e_family()
    pe, pplt = planar_e_family()
    u, ui = u_family()
    tables = {
        'E cores': e, 'E/I cores': ei, 'Planar E cores': pe, 'Planar E/PLT cores': pplt,
        'EC cores': round_family('EC'), 'EFD cores': efd_family(), 'EP cores': round_family('EP'),
        'EPX cores': round_family('EPX'), 'EQ cores': round_family('EQ'), 'ER cores': round_family('ER'),
        'Planar ER cores': round_family('ER planar'), 'ETD cores': round_family('ETD'),
        'P cores': round_family('P'), 'P/I cores': p_i_family(), 'PT cores': round_family('PT'),
        'PTS cores': round_family('PTS'), 'PQ cores': round_family('PQ'), 'RM cores': round_family('RM'),
        'RM/I cores': round_family('RM/I'), 'RM/ILP cores': round_family('RM/ILP'), 'U cores': u,
        'U/I cores': ui, 'Ring cores': ring_family(),
    }
    total = 0
    for table, file in SIZE_FILES:
        rows = tables[table]
        total += len(rows)
        write(file, RING_COLUMNS if table == 'Ring cores' else SIZE_COLUMNS, rows)
    write('wires.csv', ['dout', 'dcu'], WIRES)
    write('bhmath.csv', BH_COLUMNS, bh_rows())
    print('sizes:', total)

if __name__ == '__main__':
    main()
