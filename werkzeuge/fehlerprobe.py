#!/usr/bin/env python3
"""Fehlerprobe: quält karnelio-cli so, wie Strom, Platte und Nachbarn es tun, und zählt, was
dabei verloren geht.

  1. schreiben, nach zufälliger Zeit mit kill -9 beendet (ungeschützt und geschützt),
  2. kennwort (Schutz setzen, wechseln, aufheben), nach zufälliger Zeit mit kill -9 beendet,
     danach ein zweiter Lauf, der die Arbeit zu Ende bringt,
  3. volle Platte (kleines tmpfs, nur als root): schreiben und kennwort müssen scheitern und
     dürfen nichts verlieren,
  4. zehn Schreiber gleichzeitig auf einem geschützten Karnelio.

Nach jeder Runde wird der betroffene Tag, nach jedem Kennwortlauf jeder Tag mit
"karnelio-cli lesen --alle" gegen den erwarteten Stand geprüft. Am Ende stehen die Zahlen:
verlorene Tage, zerrissene Tage (weder alter noch neuer Text), Klartextkopien neben einem
geschützten Karnelio. Alle drei müssen 0 sein; sonst endet das Skript mit 1.

  fehlerprobe.py [--bau build-release] [--tage 3000] [--runden 200] [--ordner DIR] [--start 1]

Läuft auf Wunsch, nicht in der CI (dauert einige Minuten).
"""
import argparse
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

QUELLE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WOERTER = ("Apfel Birne Käse Straße Brötchen Regen Sonne Wind Garten Hund Katze Zug Büro "
           "Fußball Geschenk Ärger Freude Übermut € müde").split()


class Probe:
    def melde(self, text):
        """Druckt die ersten Befunde; danach nur noch, wie viele es waren."""
        self.befunde += 1
        if self.befunde <= 40:
            print("  " + text)
        elif self.befunde == 41:
            print("  ... (weitere Befunde nur gezählt)")

    def __init__(self, cli, basis, zufall):
        self.befunde = 0
        self.cli = cli
        self.daten = os.path.join(basis, "daten")
        self.win = os.path.join(basis, "win")
        os.makedirs(self.win, exist_ok=True)
        self.zufall = zufall
        self.soll = {}            # "TT.MM.JJJJ" -> Text (Zeilen mit \n)
        self.kennwort = ""
        self.zahlen = {"verloren": 0, "zerrissen": 0, "klartext": 0, "unlesbar": 0, "reste": 0,
                       "schreibfehler_gemeldet": 0, "falsch_erfolgreich": 0,
                       "schreiben_abgebrochen": 0, "kennwort_abgebrochen": 0}

    def umgebung(self, kennwort=None, neu=None):
        u = dict(os.environ)
        u.update(KARNELIO_ORDNER=self.daten, KARNELIO_WINDIR=self.win, LANG="de_DE.UTF-8")
        u["KARNELIO_KENNWORT"] = self.kennwort if kennwort is None else kennwort
        if neu is not None:
            u["KARNELIO_KENNWORT_NEU"] = neu
        else:
            u.pop("KARNELIO_KENNWORT_NEU", None)
        return u

    def lauf(self, argumente, eingabe=b"", **kw):
        return subprocess.run([self.cli] + argumente, input=eingabe, capture_output=True,
                              env=self.umgebung(**kw), timeout=120)

    # --- Lesen und Vergleichen ---------------------------------------------------------
    def alle(self, kennwort=None):
        r = self.lauf(["lesen", "--alle"], kennwort=kennwort)
        tage = {}
        teile = re.split(rb"(?m)^=== (\d\d\.\d\d\.\d{4})\n", r.stdout)
        for i in range(1, len(teile), 2):
            text = teile[i + 1]
            if text.endswith(b"\n"):
                text = text[:-1]
            tage[teile[i].decode()] = text.decode("utf-8")
        return r.returncode, tage, r.stderr.decode("utf-8", "replace")

    def pruefe_alle(self, wo, reste_zaehlen=False):
        code, ist, fehler = self.alle()
        if code != 0:
            self.zahlen["unlesbar"] += 1
            self.melde("%s: lesen --alle endet mit %d: %s" % (wo, code, fehler.strip()[:300]))
        for datum, text in self.soll.items():
            if datum not in ist:
                self.zahlen["verloren"] += 1
                self.melde("%s: Tag %s fehlt" % (wo, datum))
            elif ist[datum] != text:
                self.zahlen["zerrissen"] += 1
                self.melde("%s: Tag %s hat einen anderen Text" % (wo, datum))
        for datum in ist.keys() - self.soll.keys():
            self.zahlen["zerrissen"] += 1
            self.melde("%s: unerwarteter Tag %s" % (wo, datum))
        self.pruefe_reste(wo, reste_zaehlen)

    def pruefe_reste(self, wo, reste_zaehlen):
        """Zählt Reste abgebrochener Läufe und ungeschützte Tage in einem geschützten Karnelio."""
        for wurzel, ordner, dateien in os.walk(self.daten):
            for name in ordner + dateien:
                pfad = os.path.join(wurzel, name)
                if name.endswith("neu~") or name.startswith(".") and name[1:5].isdigit():
                    # Ein Rest ist nur ein Fehler, wenn er Klartext neben einem geschützten
                    # Karnelio ist; gezählt werden die, die am Ende übrig sind.
                    if self.kennwort and self.hat_klartext(pfad):
                        self.zahlen["klartext"] += 1
                        self.melde("%s: Klartext-Rest %s" % (wo, os.path.relpath(pfad, self.daten)))
                    if reste_zaehlen:
                        self.zahlen["reste"] += 1
            if self.kennwort and re.fullmatch(r"\d{4}", os.path.basename(wurzel)) \
                    and os.path.dirname(wurzel) == self.daten:
                for name in dateien:
                    if re.fullmatch(r"\d{8}\.TXT", name):
                        with open(os.path.join(wurzel, name), "rb") as f:
                            if not f.read(25).startswith(b"..Karnelio verschl\xfcsselt "):
                                self.zahlen["klartext"] += 1
                                self.melde("%s: ungeschützter Tag %s" % (wo, name))

    def hat_klartext(self, pfad):
        dateien = [pfad] if os.path.isfile(pfad) else [
            os.path.join(w, n) for w, _, ns in os.walk(pfad) for n in ns]
        for d in dateien:
            try:
                with open(d, "rb") as f:
                    if not f.read(25).startswith(b"..Karnelio verschl\xfcsselt "):
                        return True
            except OSError:
                pass
        return False

    def lies_tag(self, datum):
        r = self.lauf(["lesen", datum])
        text = r.stdout.decode("utf-8")
        return r.returncode, text[:-1] if text.endswith("\n") else text

    # --- Texte ---------------------------------------------------------------------------
    def neuer_text(self, groesse=None):
        if groesse is None:
            groesse = self.zufall.choice([0, 40, 300, 1500, 6000])
        if groesse == 0:
            return ""
        zeilen, zeile, n = [], [], 0
        while n < groesse:
            w = self.zufall.choice(WOERTER)
            zeile.append(w)
            n += len(w) + 1
            if self.zufall.random() < 0.15:
                zeilen.append(" ".join(zeile))
                zeile = []
        zeilen.append(" ".join(zeile) + " Ende")
        return "\n".join(zeilen)

    def zufallsdatum(self):
        if self.soll and self.zufall.random() < 0.9:
            return self.zufall.choice(sorted(self.soll))
        return "%02d.%02d.%04d" % (self.zufall.randint(1, 28), self.zufall.randint(1, 12),
                                   self.zufall.randint(1990, 2000))

    # --- 1. schreiben mit kill -9 -------------------------------------------------------
    def dauer(self, argumente, eingabe=b"", n=5, **kw):
        zeiten = []
        for _ in range(n):
            t = time.perf_counter()
            self.lauf(argumente, eingabe, **kw)
            zeiten.append(time.perf_counter() - t)
        return statistics.median(zeiten)

    def schreiben_abgebrochen(self, runden):
        datum = sorted(self.soll)[0]
        d = self.dauer(["schreiben", datum], (self.soll[datum] + "\n").encode())
        for r in range(runden):
            datum = self.zufallsdatum()
            alt = self.soll.get(datum, "")
            neu = self.neuer_text()
            p = subprocess.Popen([self.cli, "schreiben", datum], stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 env=self.umgebung())
            p.stdin.write((neu + "\n").encode())
            p.stdin.close()
            time.sleep(self.zufall.uniform(0, d * 1.3))
            if p.poll() is None:
                self.zahlen["schreiben_abgebrochen"] += 1
            p.kill()
            p.wait()
            code, ist = self.lies_tag(datum)
            if code != 0 or ist not in (alt, neu):
                self.zahlen["verloren" if code != 0 or ist == "" else "zerrissen"] += 1
                self.melde("schreiben Runde %d: Tag %s weder alt noch neu (Code %d)" % (r, datum, code))
                continue
            if ist == "":
                self.soll.pop(datum, None)
            else:
                self.soll[datum] = ist
        self.pruefe_alle("nach schreiben")

    # --- 2. kennwort mit kill -9 --------------------------------------------------------
    def kennwort_abgebrochen(self, runden):
        folge = ["", "Apfelbaum1", "Birnbaum22"]
        # Ein ganzer Lauf (Schutz setzen) gibt die Zeitspanne, in der abgebrochen wird.
        d = self.dauer(["kennwort"], n=1, kennwort=self.kennwort, neu=folge[1])
        self.kennwort = folge[1]
        for r in range(runden):
            alt = self.kennwort
            neu = folge[(folge.index(alt) + 1) % len(folge)]
            p = subprocess.Popen([self.cli, "kennwort"], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, env=self.umgebung(alt, neu))
            time.sleep(self.zufall.uniform(0, d * 1.2))
            if p.poll() is None:
                self.zahlen["kennwort_abgebrochen"] += 1
            p.kill()
            p.wait()
            # Zweiter Lauf: mit dem alten Kennwort, sonst (der jüngste Tag trägt schon das
            # neue) mit dem neuen als altem.
            z = self.lauf(["kennwort"], kennwort=alt, neu=neu)
            if z.returncode == 2:
                z = self.lauf(["kennwort"], kennwort=neu, neu=neu)
            if z.returncode != 0:
                self.melde("kennwort Runde %d: zweiter Lauf endet mit %d: %s"
                      % (r, z.returncode, z.stderr.decode("utf-8", "replace").strip()[:300]))
            self.kennwort = neu
            self.pruefe_alle("kennwort Runde %d" % r)

    # --- 3. volle Platte -----------------------------------------------------------------
    def volle_platte(self, runden):
        if os.geteuid() != 0:
            print("volle Platte: übersprungen (braucht root für ein tmpfs)")
            return
        punkt = self.daten + "-voll"
        os.makedirs(punkt)
        if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=2m", "tmpfs", punkt]).returncode != 0:
            print("volle Platte: übersprungen (mount geht hier nicht)")
            return
        alt_daten, alt_kennwort = self.daten, self.kennwort
        self.kennwort = ""
        try:
            self.daten = os.path.join(punkt, "daten")
            # Ein kleines Karnelio aus den ersten Tagen; Einstellungen liegen mit auf dem tmpfs.
            self.win = os.path.join(punkt, "win")
            os.makedirs(self.win)
            teil = sorted(self.soll, key=lambda t: t[6:] + t[3:5] + t[:2])[:200]
            gemerkt, self.soll = self.soll, {}
            for datum in teil:
                if self.lauf(["schreiben", datum], (gemerkt[datum] + "\n").encode()).returncode != 0:
                    raise RuntimeError("Vorbereitung auf dem tmpfs misslungen")
                self.soll[datum] = gemerkt[datum]
            ini = os.path.join(self.win, "MERIDAX.INI")
            ini_vorher = open(ini, "rb").read() if os.path.exists(ini) else None
            fueller = os.path.join(punkt, "fueller")
            with open(fueller, "wb", buffering=0) as f:
                try:
                    while True:
                        f.write(b"\0" * 4096)
                except OSError:
                    pass
            for r in range(runden):
                datum = self.zufallsdatum()
                alt = self.soll.get(datum, "")
                neu = self.neuer_text(self.zufall.choice([40, 3000, 12300]))
                z = self.lauf(["schreiben", datum], (neu + "\n").encode())
                code, ist = self.lies_tag(datum)
                if z.returncode == 0 and ist != neu:
                    self.zahlen["falsch_erfolgreich"] += 1
                    self.melde("volle Platte Runde %d: Erfolg gemeldet, aber nicht gespeichert" % r)
                if z.returncode != 0:
                    self.zahlen["schreibfehler_gemeldet"] += 1
                if ist == neu:
                    self.soll[datum] = neu
                elif ist != alt:
                    self.zahlen["verloren" if ist == "" else "zerrissen"] += 1
                    self.melde("volle Platte Runde %d: Tag %s verändert" % (r, datum))
            z = self.lauf(["kennwort"], neu="Kirschbaum3")
            if z.returncode == 0:
                self.kennwort = "Kirschbaum3"
            self.pruefe_alle("volle Platte")
            ini_nachher = open(ini, "rb").read() if os.path.exists(ini) else None
            if ini_vorher is not None and not ini_nachher:
                self.zahlen["verloren"] += 1
                self.melde("volle Platte: MERIDAX.INI geleert")
            os.unlink(fueller)
            self.pruefe_alle("volle Platte, wieder Platz")
            self.soll = gemerkt
        finally:
            self.daten, self.kennwort = alt_daten, alt_kennwort
            self.win = os.path.join(os.path.dirname(alt_daten), "win")
            subprocess.run(["umount", "-l", punkt])

    # --- 4. zehn Schreiber gleichzeitig -------------------------------------------------
    def gleichzeitig(self, schreiber=10, tage_je=30):
        if not self.kennwort:
            self.lauf(["kennwort"], neu="Zwetschge4")
            self.kennwort = "Zwetschge4"
        auftraege = []
        frei = [d for d in ("%02d.%02d.%04d" % (t, m, j) for j in (2150, 2151) for m in range(1, 13)
                            for t in range(1, 29))]
        self.zufall.shuffle(frei)
        for i in range(schreiber):
            auftraege.append([(frei.pop(), self.neuer_text(self.zufall.choice([40, 1500])))
                              for _ in range(tage_je)])
        laeufe = []
        for a in auftraege:
            zeilen = "\n".join("printf '%%s\\n' %s | %s schreiben %s || echo FEHLER %s" % (
                shell_wort(text), shell_wort(self.cli), datum, datum) for datum, text in a)
            laeufe.append(subprocess.Popen(["bash", "-c", zeilen], stdout=subprocess.PIPE,
                                           stderr=subprocess.DEVNULL, env=self.umgebung()))
        for p, a in zip(laeufe, auftraege):
            aus = p.communicate()[0].decode()
            gescheitert = set(re.findall(r"FEHLER (\S+)", aus))
            for datum, text in a:
                if datum not in gescheitert:
                    self.soll[datum] = text
                else:
                    self.zahlen["schreibfehler_gemeldet"] += 1
        self.pruefe_alle("zehn Schreiber")


def shell_wort(s):
    return "'" + s.replace("'", "'\\''") + "'"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bau", default=os.path.join(QUELLE, "build-release"))
    ap.add_argument("--tage", type=int, default=3000)
    ap.add_argument("--runden", type=int, default=200)
    ap.add_argument("--ordner")
    ap.add_argument("--start", type=int, default=1)
    a = ap.parse_args()

    cli = os.path.join(a.bau, "bin", "karnelio-cli")
    if not os.access(cli, os.X_OK):
        subprocess.run(["cmake", "-S", QUELLE, "-B", a.bau, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                        "-DBUILD_TESTING=OFF"], check=True)
        subprocess.run(["cmake", "--build", a.bau, "--target", "karnelio-cli"], check=True)
    basis = a.ordner or tempfile.mkdtemp(prefix="karnelio-fehlerprobe-")
    print("Ordner:", basis)
    subprocess.run([sys.executable, os.path.join(QUELLE, "werkzeuge", "tagebuch_erzeugen.py"),
                    os.path.join(basis, "daten"), "--tage", str(a.tage), "--start", str(a.start)],
                   check=True, stdout=subprocess.DEVNULL)

    probe = Probe(cli, basis, random.Random(a.start))
    code, probe.soll, fehler = probe.alle()
    if code != 0 or len(probe.soll) != a.tage:
        sys.exit("Anfangsstand nicht lesbar: %s" % fehler)

    t0 = time.time()
    print("1. schreiben mit kill -9, ungeschützt: %d Runden" % (a.runden // 2))
    probe.schreiben_abgebrochen(a.runden // 2)
    probe.lauf(["kennwort"], neu="Pflaume55")
    probe.kennwort = "Pflaume55"
    print("   geschützt: %d Runden" % (a.runden - a.runden // 2))
    probe.schreiben_abgebrochen(a.runden - a.runden // 2)
    probe.lauf(["kennwort"], neu="")
    probe.kennwort = ""
    print("2. kennwort mit kill -9: %d Runden" % a.runden)
    probe.kennwort_abgebrochen(a.runden)
    print("3. volle Platte: 50 Runden")
    probe.volle_platte(50)
    print("4. zehn Schreiber gleichzeitig")
    probe.gleichzeitig()
    probe.pruefe_alle("am Ende", reste_zaehlen=True)
    print("Dauer: %.0f s" % (time.time() - t0))

    z = probe.zahlen
    print("Tage verloren: %d, Tage zerrissen: %d, Klartextkopien: %d" % (z["verloren"], z["zerrissen"], z["klartext"]))
    print("weitere Zahlen: " + ", ".join("%s %d" % (k, v) for k, v in z.items()
                                         if k not in ("verloren", "zerrissen", "klartext")))
    if not a.ordner:
        shutil.rmtree(basis, ignore_errors=True)
    sys.exit(1 if z["verloren"] or z["zerrissen"] or z["klartext"] or z["falsch_erfolgreich"] else 0)


if __name__ == "__main__":
    main()
