#!/bin/bash
# Probiert Statistik, Tagesliste und Monatsblatt in einem echten Fenster (Xvfb, xdotool) aus,
# wie ein Benutzer: Strg+F4, F4 mit "&Gehe zu", F9 mit "&Ok", der Knopf "Datum" der
# Werkzeugleiste mit Escape; Bildschirmfotos jedes Fensters.
#   bash werkzeuge/auswertungen_pruefen.sh [Pfad zu karnelio] [GRÖSSE, Vorgabe 1280x800] [AUSGABE]
# Von Hand auszuführen (nicht Teil von ctest); einmal je Bildschirmgröße aufrufen.
set -u
hier=$(dirname "$(readlink -f "$0")")
programm=$(readlink -f "${1:-$hier/../build/bin/karnelio}")
groesse=${2:-1280x800}
aus=${3:-/tmp/karnelio-auswertungen-$groesse}
[ -x "$programm" ] || { echo "Programm fehlt: $programm" >&2; exit 2; }
mkdir -p "$aus"
. "$hier/fensterhilfe.sh"
starteXvfb "$groesse"
neueOrdner
python3 "$hier/tagebuch_erzeugen.py" "$KARNELIO_ORDNER" --tage 1500 --ab $(date -d "-1400 days" +%d.%m.%Y) >/dev/null
printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
printf '[Karnelio]\r\nAutoTip=0\r\nTitelAus=1\r\nAutosave=60\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"
starte
w=$(warteAuf '^Tagebuch') || { falsch Hauptfenster; cat "$wurzel/ausgabe.txt"; exit 1; }
sleep 2
xdotool windowactivate --sync "$w" 2>/dev/null; xdotool windowfocus --sync "$w"
haupt() { xdotool windowactivate --sync "$w" 2>/dev/null; xdotool windowfocus --sync "$w"; }
foto() { import -window root "$aus/$1.png"; }
# Strg+F4
xdotool key --clearmodifiers ctrl+F4
if s=$(warteAuf '^Statistik'); then ok "Strg+F4: $(xdotool getwindowname $s)"; sleep 3; foto statistik
  xdotool key --clearmodifiers alt+j; sleep 2; foto statistik_jahre
  xdotool key --clearmodifiers alt+m; sleep 3; foto statistik_monate
  xdotool key --clearmodifiers alt+s; sleep 1; foto statistik_menue; xdotool key z; sleep 1
  sichtbar '^Statistik' && { falsch "Statistik offen nach Zurück"; xdotool windowclose $s; } || ok "Zurück"
else falsch "Strg+F4"; fi
xdotool windowactivate --sync "$w" 2>/dev/null; xdotool windowfocus --sync "$w"
xdotool key --clearmodifiers F4
if t=$(warteAuf '^Tagesliste'); then ok "F4"; sleep 3
  xdotool key --clearmodifiers alt+b; sleep 0.5; foto tagesliste_menue; xdotool key Escape; sleep 0.3; xdotool key Escape; sleep 0.3; foto tagesliste
  xdotool key --clearmodifiers Up Up; sleep 0.5; foto tagesliste_auswahl
  xdotool key --clearmodifiers alt+g; sleep 2
  sichtbar '^Tagesliste' && falsch "Tagesliste nach Gehe zu noch offen" || ok "Gehe zu"
else falsch F4; fi
foto haupt_nach_gehezu; echo "Hauptfenster nach Gehe zu: $(xdotool getwindowname $w)"
xdotool windowactivate --sync "$w" 2>/dev/null; xdotool windowfocus --sync "$w"
xdotool key --clearmodifiers F9
if m=$(warteAuf '^Tag wechseln'); then ok F9; sleep 1.5; foto monatsblatt
  xdotool key --clearmodifiers alt+t; sleep 0.5; xdotool key --clearmodifiers alt+o; sleep 2
  sichtbar '^Tag wechseln' && falsch "Monatsblatt offen" || ok "Ok"
else falsch F9; fi
foto haupt_nach_ok
haupt
read gx gy < <(xdotool getwindowgeometry "$w" | awk '/Position/ {split($2,a,","); print a[1], a[2]}')
xdotool mousemove $((gx + 338)) $((gy + 37)) click 1
if m=$(warteAuf '^Tag wechseln'); then ok "Knopf Datum"; sleep 1.5; foto monatsblatt_knopf
  xdotool key --clearmodifiers Escape; sleep 2
  sichtbar '^Tag wechseln' && falsch "Monatsblatt offen nach Escape" || ok "Escape"
else falsch "Knopf Datum"; fi
foto haupt_ende
echo "$fehler Fehler"; grep -v propagateSize "$wurzel/ausgabe.txt" | head -20
exit $(( fehler > 0 ))
