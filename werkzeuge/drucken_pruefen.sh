#!/bin/bash
# Probiert den Druckdialog in einem echten Fenster (Xvfb, xdotool) aus, wie ein Benutzer:
# Strg+P öffnet "Karnelio drucken", "Seiten&vorschau..." zeigt die Seiten, "Drucker&einrichtung"
# öffnet Qt's Druckdialog (deutsch), "&Abbrechen" schließt; Bildschirmfotos jedes Fensters.
#   bash werkzeuge/drucken_pruefen.sh [Pfad zu karnelio] [GRÖSSE, Vorgabe 1280x800] [AUSGABE]
# Von Hand auszuführen (nicht Teil von ctest); einmal je Bildschirmgröße aufrufen.
set -u
hier=$(dirname "$(readlink -f "$0")")
programm=$(readlink -f "${1:-$hier/../build/bin/karnelio}")
groesse=${2:-1280x800}
aus=${3:-/tmp/karnelio-drucken-$groesse}
[ -x "$programm" ] || { echo "Programm fehlt: $programm" >&2; exit 2; }
mkdir -p "$aus"
. "$hier/fensterhilfe.sh"
starteXvfb "$groesse"
neueOrdner
python3 "$hier/tagebuch_erzeugen.py" "$KARNELIO_ORDNER" --tage 200 --ab $(date -d "-190 days" +%d.%m.%Y) >/dev/null
printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
printf '[Karnelio]\r\nAutoTip=0\r\nTitelAus=1\r\nAutosave=60\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"
starte
w=$(warteAuf '^Tagebuch') || { falsch Hauptfenster; cat "$wurzel/ausgabe.txt"; exit 1; }
sleep 2
xdotool windowactivate --sync "$w" 2>/dev/null; xdotool windowfocus --sync "$w"
foto() { import -window root "$aus/$1.png"; }
xdotool key --clearmodifiers ctrl+p
if d=$(warteAuf '^Karnelio drucken$'); then ok "Strg+P: $(xdotool getwindowname $d)"; sleep 1.5; foto druckdialog
  xdotool key --clearmodifiers alt+b; sleep 0.5; foto bereichsmenue; xdotool key Escape; sleep 0.3
  xdotool key --clearmodifiers alt+v
  if v=$(warteAuf 'Seitenvorschau'); then ok "Seitenvorschau: $(xdotool getwindowname $v)"; sleep 3; foto seitenvorschau
    # Escape schließt die Vorschau wie ein Benutzer (windowclose zerstörte nur das X-Fenster).
    xdotool mousemove --window "$v" 300 300 click 1; sleep 0.3; xdotool key Escape; sleep 1
    sichtbar 'Seitenvorschau' && falsch "Seitenvorschau offen" || ok "Seitenvorschau geschlossen"
  else falsch "Seitenvorschau"; fi
  # Ohne Fensterverwaltung bekommt der Dialog den Fokus erst durch einen Klick (leere Stelle).
  xdotool mousemove --window "$d" 60 320 click 1; sleep 0.5
  xdotool key --clearmodifiers alt+e
  if e=$(warteAuf '^Drucken$'); then ok "Druckereinrichtung: $(xdotool getwindowname $e)"; sleep 1.5; foto druckereinrichtung
    xdotool key Escape; sleep 1
  else falsch "Druckereinrichtung (Fenster \"Drucken\")"; foto druckereinrichtung_fehlt; fi
  xdotool mousemove --window "$d" 60 320 click 1; sleep 0.5
  xdotool key --clearmodifiers alt+a; sleep 1
  sichtbar '^Karnelio drucken$' && { falsch "Druckdialog offen nach Abbrechen"; xdotool windowclose $d; } || ok "Abbrechen"
else falsch "Strg+P"; foto strg_p_fehlt; fi

# Den Druckdialog öffnen und ihm den Fokus geben (ohne Fensterverwaltung durch einen Klick).
oeffneDruck() {
    xdotool windowactivate --sync "$w" 2>/dev/null; xdotool windowfocus --sync "$w"
    xdotool key --clearmodifiers ctrl+p
    d=$(warteAuf '^Karnelio drucken$') || return 1
    sleep 1; xdotool mousemove --window "$d" 60 320 click 1; sleep 0.3
}
# Name in der offenen Dateiauswahl tippen und bestätigen.
waehleDatei() { sleep 1; xdotool key --clearmodifiers ctrl+a; xdotool type --delay 10 "$1"; xdotool key Return; }

# Ausgabe in Datei: Dateiauswahl, Name, Eingabe; die Datei beginnt mit der Kopfzeile. Ein
# zweites Mal fragt Karnelio vor dem Überschreiben; Escape lässt die Datei, wie sie ist.
ausgabe="$wurzel/ausgabe.kr"
if oeffneDruck; then
  xdotool key --clearmodifiers alt+i
  if warteAuf 'in welche Datei ausgeben' >/dev/null; then foto ausgabe_dateiwahl; waehleDatei "$ausgabe"
    for _ in $(seq 50); do [ -s "$ausgabe" ] && break; sleep 0.2; done
    head -c 12 "$ausgabe" | grep -q '^Karnelio vom' && ok "Ausgabe in Datei: $(wc -c <"$ausgabe") Bytes" || falsch "Ausgabe in Datei"
  else falsch "Dateiauswahl der Ausgabe"; fi
  sleep 1; sichtbar '^Karnelio drucken$' && { falsch "Druckdialog nach der Ausgabe offen"; xdotool key Escape; } || ok "Druckdialog nach der Ausgabe zu"
else falsch "Strg+P (Ausgabe in Datei)"; fi
if [ -s "$ausgabe" ] && oeffneDruck; then
  vorher=$(stat -c %Y.%s "$ausgabe"); sleep 1
  xdotool key --clearmodifiers alt+i
  if warteAuf 'in welche Datei ausgeben' >/dev/null; then waehleDatei "$ausgabe"
    if warteAuf '^Karnelio in Datei ausgeben$' >/dev/null; then sleep 0.5; foto ueberschreiben_frage; xdotool key Escape; sleep 1
      [ "$(stat -c %Y.%s "$ausgabe")" = "$vorher" ] && ok "Überschreiben abgelehnt, Datei unverändert" || falsch "Datei trotz Abbrechen geändert"
    else falsch "keine Frage vor dem Überschreiben"; fi
  else falsch "Dateiauswahl (zweite Ausgabe)"; fi
  sichtbar '^Karnelio drucken$' && xdotool key --clearmodifiers alt+a; sleep 0.5
fi

# Drucken ohne eingerichteten Drucker: Karnelio fragt nach einer PDF-Datei.
pdf="$wurzel/druck.pdf"
if oeffneDruck; then
  xdotool key --clearmodifiers alt+d
  if warteAuf 'in welche PDF-Datei' >/dev/null; then foto pdf_dateiwahl; waehleDatei "$pdf"
    for _ in $(seq 100); do [ -s "$pdf" ] && break; sleep 0.2; done
    seiten=$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
    [ "${seiten:-0}" -gt 0 ] && ok "Gedruckt in PDF: $seiten Seiten" || falsch "keine PDF-Datei gedruckt"
  else falsch "Drucken fragt nicht nach einer PDF-Datei (oder es gibt einen Drucker)"; foto drucken_ohne_frage; fi
  sleep 1; sichtbar '^Karnelio drucken$' && xdotool key --clearmodifiers alt+a
else falsch "Strg+P (Drucken)"; fi
foto haupt_ende
echo "$fehler Fehler"; grep -v propagateSize "$wurzel/ausgabe.txt" | head -20
exit $(( fehler > 0 ))
