#!/usr/bin/env python3
"""Prüft die Einschlusszeilen unter src/ gegen die Schichtenordnung des Programms.

Jeder Ordner unter src/ ist eine Schicht und darf nur Köpfe aus den Schichten einbinden, die
unter ihm liegen (und aus sich selbst). Außerdem: in den Logikschichten (basis, store,
calendar, tools, output) kein Kopf von Qt Widgets, kein Griff nach der Sitzung und keine Frage
an den Benutzer (sitzung(), dialoge(), Frage(...)), und QtNetwork nur in app/.

Aufruf: schichten.py [SRC-ORDNER]   (ohne Angabe: src/ neben diesem Werkzeug)
Jeder Verstoß wird als "datei:zeile: ..." genannt; dann ist der Rückgabewert 1.
"""
import os
import re
import sys

UNTER = {
    "basis": set(),
    "store": {"basis"},
    "calendar": {"basis"},
    "tools": {"basis", "store", "calendar"},
    "output": {"basis", "store", "calendar"},
    "config": {"basis", "store", "calendar", "tools", "output"},
    "mainwindow": {"basis", "store", "calendar", "tools", "output", "config"},
    "app": {"basis", "store", "calendar", "tools", "output", "config", "mainwindow"},
    "cli": {"basis", "store", "calendar", "tools", "output", "config"},
}
LOGIK = {"basis", "store", "calendar", "tools", "output"}
QT = "/usr/include/x86_64-linux-gnu/qt6"

EIGEN = re.compile(r'^\s*#\s*include\s+"([a-z]+)/')
FRAGE = re.compile(r'\b(sitzung|dialoge)\(\)|(?<![\w:.>])Frage\(')
SYSTEM = re.compile(r'^\s*#\s*include\s+<(?:(Qt[A-Za-z]+)/)?(Q[A-Za-z]+)>')


def modulkoepfe(modul):
    try:
        return set(os.listdir(os.path.join(QT, modul)))
    except OSError:
        return set()


def pruefe(src):
    widgets = modulkoepfe("QtWidgets") - modulkoepfe("QtGui") - modulkoepfe("QtCore")
    netz = modulkoepfe("QtNetwork") - modulkoepfe("QtCore")
    verstoesse = []
    for schicht in sorted(os.listdir(src)):
        ordner = os.path.join(src, schicht)
        if not os.path.isdir(ordner):
            continue
        if schicht not in UNTER:
            verstoesse.append(f"{ordner}: Ordner ohne Platz in der Schichtenordnung")
            continue
        erlaubt = UNTER[schicht] | {schicht}
        for wurzel, _, dateien in os.walk(ordner):
            for name in sorted(dateien):
                if not name.endswith((".h", ".cpp")):
                    continue
                pfad = os.path.join(wurzel, name)
                with open(pfad, encoding="utf-8") as f:
                    for nr, zeile in enumerate(f, 1):
                        code = zeile.split("//", 1)[0]
                        if schicht in LOGIK and name not in ("Dialoge.h", "Dialoge.cpp") and FRAGE.search(code):
                            verstoesse.append(f"{pfad}:{nr}: Logik in {schicht}/ fragt oder liest die Sitzung: "
                                              f"{code.strip()}")
                        m = EIGEN.match(zeile)
                        if m and m.group(1) not in erlaubt:
                            verstoesse.append(f"{pfad}:{nr}: {schicht}/ bindet {zeile.strip()[9:]} "
                                              f"aus der höheren Schicht {m.group(1)}/ ein")
                        m = SYSTEM.match(zeile)
                        if not m:
                            continue
                        kopf = m.group(2)
                        if schicht in LOGIK and (m.group(1) == "QtWidgets" or kopf in widgets):
                            verstoesse.append(f"{pfad}:{nr}: Logik in {schicht}/ bindet den Fensterkopf <{kopf}> ein")
                        if schicht != "app" and (m.group(1) == "QtNetwork" or kopf in netz):
                            verstoesse.append(f"{pfad}:{nr}: QtNetwork (<{kopf}>) gehört nur nach app/")
    return verstoesse


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    verstoesse = pruefe(os.path.normpath(src))
    for v in verstoesse:
        print(v)
    if verstoesse:
        print(f"{len(verstoesse)} Verstöße gegen die Schichtenordnung")
        return 1
    print("Schichtenordnung eingehalten")
    return 0


if __name__ == "__main__":
    sys.exit(main())
