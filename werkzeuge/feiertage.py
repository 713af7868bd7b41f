#!/usr/bin/env python3
"""Schreibt data/Feiertag.Ini: die bundesweiten Feiertage und die beweglichen Feste 1900 bis 2100.

Die Feste, die an Ostern hängen, und der Buß- und Bettag und die Adventssonntage stehen mit
ihrem Jahr im Schlüssel ("TT.MM.JJJJ"), die festen Tage ohne Jahr ("TT.MM"). Fällt ein
beweglicher Tag auf einen festen, trägt der Jahreseintrag beide Namen, denn er geht dem
Eintrag ohne Jahr vor. Die Datei ist Windows-1252 mit CR LF und wird immer gleich erzeugt.

    python3 werkzeuge/feiertage.py                 # schreibt data/Feiertag.Ini
    python3 werkzeuge/feiertage.py --pruefen DATEI # prüft, ob DATEI genau so aussieht
"""

import argparse
import datetime
import pathlib
import sys

ERSTES_JAHR = 1900
LETZTES_JAHR = 2100
TRENNER = " / "

KOPF = [
    "; Feiertage und besondere Tage für Karnelio",
    "; Ein Schlüssel TT.MM gilt in jedem Jahr, ein Schlüssel TT.MM.JJJJ nur in seinem Jahr",
    "; und geht dem Eintrag ohne Jahr vor. Fallen zwei Tage zusammen, nennt der",
    "; Jahreseintrag beide. Eigene Einträge dürfen ergänzt werden.",
]

JEDES_JAHR = [
    ((1, 1), "Neujahr"),
    ((5, 1), "Tag der Arbeit"),
    ((12, 24), "Heiligabend"),
    ((12, 25), "1. Weihnachtsfeiertag"),
    ((12, 26), "2. Weihnachtsfeiertag"),
    ((12, 31), "Silvester"),
]


def ostersonntag(jahr: int) -> datetime.date:
    """Ostersonntag im gregorianischen Kalender (Gauß, in der Form von Meeus)."""
    a = jahr % 19
    b, c = divmod(jahr, 100)
    d, e = divmod(b, 4)
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i, k = divmod(c, 4)
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    monat, tag = divmod(h + l - 7 * m + 114, 31)
    return datetime.date(jahr, monat, tag + 1)


def sonntag_am_oder_vor(tag: datetime.date) -> datetime.date:
    return tag - datetime.timedelta(days=(tag.weekday() + 1) % 7)   # weekday(): Montag = 0


def bewegliche(jahr: int):
    ostern = ostersonntag(jahr)
    tage = lambda n: ostern + datetime.timedelta(days=n)
    liste = [
        (tage(-2), "Karfreitag"),
        (ostern, "Ostersonntag"),
        (tage(1), "Ostermontag"),
        (tage(39), "Christi Himmelfahrt"),
        (tage(49), "Pfingstsonntag"),
        (tage(50), "Pfingstmontag"),
        (tage(60), "Fronleichnam"),
    ]
    # Buß- und Bettag: der Mittwoch vor dem 23. November.
    vor = datetime.date(jahr, 11, 22)
    liste.append((vor - datetime.timedelta(days=(vor.weekday() - 2) % 7), "Buß- und Bettag"))
    if jahr >= 1990:
        liste.append((datetime.date(jahr, 10, 3), "Tag der Deutschen Einheit"))
    vierter = sonntag_am_oder_vor(datetime.date(jahr, 12, 24))
    for n in range(4, 0, -1):
        liste.append((vierter - datetime.timedelta(weeks=4 - n), f"{n}. Advent"))
    return liste


def inhalt() -> bytes:
    fest = {md: name for md, name in JEDES_JAHR}
    zeilen = list(KOPF) + ["[Feiertage]"]
    zeilen += [f"{t:02d}.{m:02d}={name}" for (m, t), name in JEDES_JAHR]
    for jahr in range(ERSTES_JAHR, LETZTES_JAHR + 1):
        nach_tag = {}
        for tag, name in bewegliche(jahr):
            nach_tag.setdefault(tag, []).append(name)
        for tag in sorted(nach_tag):
            namen = nach_tag[tag]
            if (tag.month, tag.day) in fest:
                namen = [fest[(tag.month, tag.day)]] + namen
            zeilen.append(f"{tag.day:02d}.{tag.month:02d}.{tag.year:04d}={TRENNER.join(namen)}")
    return "".join(z + "\r\n" for z in zeilen).encode("cp1252")


def main() -> int:
    teile = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    teile.add_argument("--pruefen", metavar="DATEI", help="Datei mit der erzeugten vergleichen")
    args = teile.parse_args()
    erzeugt = inhalt()
    if args.pruefen:
        vorhanden = pathlib.Path(args.pruefen).read_bytes()
        if vorhanden != erzeugt:
            print(f"{args.pruefen} weicht von der erzeugten Fassung ab; "
                  "neu schreiben mit: python3 werkzeuge/feiertage.py", file=sys.stderr)
            return 1
        return 0
    ziel = pathlib.Path(__file__).resolve().parent.parent / "data" / "Feiertag.Ini"
    ziel.write_bytes(erzeugt)
    return 0


if __name__ == "__main__":
    sys.exit(main())
