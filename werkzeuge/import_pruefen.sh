#!/bin/bash
# Probiert "Karnelio importieren" in einem echten Fenster (Xvfb, xdotool) aus, wie ein Benutzer:
# "Im&portieren..." im Menü Karnelio, Datei wählen, Vorschau, Doppelklick auf eine Zeile,
# Import mit Bericht; danach zeigt das Hauptfenster den letzten importierten Tag. Bildschirmfotos
# jedes Schritts.
#   bash werkzeuge/import_pruefen.sh [Pfad zu karnelio] [GRÖSSE, Vorgabe 1280x800] [AUSGABE]
# Von Hand auszuführen (nicht Teil von ctest); einmal je Bildschirmgröße aufrufen.
set -u
hier=$(dirname "$(readlink -f "$0")")
programm=$(readlink -f "${1:-$hier/../build/bin/karnelio}")
groesse=${2:-1280x800}
aus=${3:-/tmp/karnelio-import-$groesse}
[ -x "$programm" ] || { echo "Programm fehlt: $programm" >&2; exit 2; }
mkdir -p "$aus"
. "$hier/fensterhilfe.sh"
starteXvfb "$groesse"
neueOrdner
printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
printf '[Karnelio]\r\nAutoTip=0\r\nTitelAus=1\r\nAutosave=60\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"
mkdir -p "$KARNELIO_ORDNER/1997"
printf 'Schon da.' >"$KARNELIO_ORDNER/1997/19970105.TXT"
# Eine Ausgabe-Datei in Windows-1252: Kopfzeile, Leerzeile, drei Tage.
printf 'Karnelio vom 05.01.1997 bis zum 07.01.1997.\r\n\r\n@ 05.01.1997, So: Importiert am Sonntag.\r\nZweite Zeile ~ mit Tilde.\r\n\r\n@ 06.01.1997, Mo: Gr\xfc\xdfe vom Montag.\r\n\r\n@ 07.01.1997, Di: Der letzte Tag.\r\n\r\n' >"$wurzel/tage.kr"
starte
w=$(warteAuf '^Tagebuch') || { falsch Hauptfenster; cat "$wurzel/ausgabe.txt"; exit 1; }
sleep 2
haupt() { xdotool windowactivate --sync "$w" 2>/dev/null; xdotool windowfocus --sync "$w"; }
foto() { import -window root "$aus/$1.png"; }
haupt
xdotool key --clearmodifiers alt+k; sleep 0.7; foto menue
xdotool key p
i=$(warteAuf '^Karnelio importieren') || { falsch "Im&portieren... öffnet kein Fenster"; foto fehlt; exit 1; }
ok "Im&portieren...: $(xdotool getwindowname $i)"; sleep 1; foto import_leer
imp() { xdotool windowactivate --sync "$i" 2>/dev/null; xdotool windowfocus --sync "$i"; }
# Knöpfe mit der Maus, ihre Lage im Fenster (620x560, siehe Foto import_leer).
read ix iy < <(xdotool getwindowgeometry "$i" | awk '/Position/ {split($2,a,","); print a[1], a[2]}')
klick() { xdotool mousemove $((ix + $1)) $((iy + $2)) click 1; }
imp; klick 68 53
if d=$(warteAuf 'Import-Datei$'); then ok "Dateiauswahl"; sleep 1; foto dateiauswahl
  xdotool type --delay 20 "$wurzel/tage.kr"; xdotool key Return; sleep 1.5
  sichtbar 'Import-Datei$' && falsch "Dateiauswahl noch offen" || ok "Datei gewählt"
else falsch "Dateiauswahl"; fi
foto import_datei
imp; klick 568 141; sleep 1; foto import_vorschau
# Doppelklick auf die erste Zeile der Vorschau.
xdotool mousemove $((ix + ${ZEILE_X:-150})) $((iy + ${ZEILE_Y:-203})) click --repeat 2 --delay 80 1
if v=$(warteAuf '^Karnelio, Import-Vorschau'); then ok "Doppelklick: $(xdotool getwindowname $v)"; sleep 1; foto doppelklick
  xdotool key Return; sleep 0.7
else falsch "Doppelklick"; foto doppelklick_fehlt; fi
imp; klick 95 517
if b=$(warteAuf '^Karnelio importieren$'); then sleep 1.5; foto bericht
  xdotool key Return; sleep 1.5
fi
sichtbar '^Karnelio importieren' && falsch "Importfenster noch offen" || ok "Import beendet, Fenster zu"
sleep 1; foto haupt_nach_import
for t in 19970105 19970106 19970107; do
  [ -f "$KARNELIO_ORDNER/1997/$t.TXT" ] && ok "$t: $(tr '\r\n' '  ' <"$KARNELIO_ORDNER/1997/$t.TXT" | iconv -f cp1252 -t utf-8)" || falsch "$t fehlt"
done
ls "$KARNELIO_ORDNER/Importsicherung/"*/1997/19970105.TXT >/dev/null 2>&1 && ok "Sicherung: $(ls -d "$KARNELIO_ORDNER"/Importsicherung/*)" || falsch "keine Sicherung"
haupt; xdotool key --clearmodifiers alt+k; sleep 0.5; xdotool key e; sleep 1
echo "$fehler Fehler"; grep -v propagateSize "$wurzel/ausgabe.txt" | head -20
exit $(( fehler > 0 ))
