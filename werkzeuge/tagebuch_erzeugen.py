#!/usr/bin/env python3
"""Legt ein Probe-Karnelio für Messungen und Fehlerproben an.

Aufbau wie im Programm: ORDNER/JJJJ/JJJJMMTT.NAME, ungeschützte Tage in Windows-1252 mit
CR LF und ohne Zeilenumbruch am Ende, dazu Info.Name. Dieselben Angaben geben immer dieselben
Dateien (fester Zufallsstart).

  tagebuch_erzeugen.py ORDNER [--tage 3000] [--name TXT] [--ab 01.01.1990] [--mittel 900]
"""
import argparse
import datetime
import os
import random

WOERTER = (
    "heute morgen abend gestern war ich mit dem Hund im Park und es regnete leicht danach "
    "lange gelesen Buch Geschichte Stadt spannend Mittags Suppe Brot Kinder Schule Besuch "
    "Tante Kaffee Kuchen Büro Bericht Freitag Telefonat Urlaub Süden Wetter kalt sonnig trüb "
    "Schnee Glatteis Frühling Garten Rosen gießen Nachbarn Geburtstag Feier Geschenk Zug "
    "Bahnhof Verspätung Arzt Termin müde glücklich traurig zufrieden Straße Fahrrad Markt "
    "Äpfel Käse Milch Brötchen Zeitung Fußball Spiel Musik Konzert Weihnachten Ostern €"
).split()


def tagestext(zufall, mittel):
    ziel = max(1, int(zufall.uniform(mittel / 8, mittel * 3)))
    zeilen, zeile, laenge = [], [], 0
    while laenge < ziel:
        wort = zufall.choice(WOERTER)
        zeile.append(wort)
        laenge += len(wort) + 1
        if zufall.random() < 0.1:
            zeilen.append(" ".join(zeile) + ".")
            zeile = []
    if zeile:
        zeilen.append(" ".join(zeile) + ".")
    text = "\r\n".join(zeilen)
    return text[:1].upper() + text[1:]


def main():
    ap = argparse.ArgumentParser(description="Legt ein Probe-Karnelio an.")
    ap.add_argument("ordner")
    ap.add_argument("--tage", type=int, default=3000)
    ap.add_argument("--name", default="TXT")
    ap.add_argument("--ab", default="01.01.1990")
    ap.add_argument("--mittel", type=int, default=900)
    ap.add_argument("--start", type=int, default=1, help="Zufallsstart")
    a = ap.parse_args()

    zufall = random.Random(a.start)
    t, m, j = (int(x) for x in a.ab.split("."))
    tag = datetime.date(j, m, t)
    endung = a.name.upper()
    os.makedirs(a.ordner, exist_ok=True)
    summe = 0
    for _ in range(a.tage):
        daten = tagestext(zufall, a.mittel).encode("cp1252")
        jahr = os.path.join(a.ordner, "%04d" % tag.year)
        os.makedirs(jahr, exist_ok=True)
        with open(os.path.join(jahr, tag.strftime("%Y%m%d") + "." + endung), "wb") as f:
            f.write(daten)
        summe += len(daten)
        tag += datetime.timedelta(days=1)
    with open(os.path.join(a.ordner, "Info." + endung[:1] + endung[1:].lower()), "wb") as f:
        f.write("Probe-Karnelio mit {} Tagen\r\n".format(a.tage).encode("cp1252"))
    print("tage={} bytes={}".format(a.tage, summe))


if __name__ == "__main__":
    main()
