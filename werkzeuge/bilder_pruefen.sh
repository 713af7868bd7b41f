#!/bin/bash
# Probiert das Bild des Tages in einem echten Fenster (Xvfb, xdotool) aus, wie ein Benutzer:
# ein Foto von 4000x3000 Pixeln (magentafarbener Rand, runder Kreis) am heutigen Tag, das
# Fenster bildschirmfüllend; geprüft wird auf dem Bildschirmfoto, dass der Rand ganz zu sehen
# ist und 4:3 bleibt. Dann ein Klick auf das Bild (die Dateiauswahl erscheint, Escape), ein Tag
# ohne Bild (kein Band) und zurück, Beenden mit F12.
#   bash werkzeuge/bilder_pruefen.sh [Pfad zu karnelio] [GRÖSSE, Vorgabe 1280x800] [AUSGABE]
# Von Hand auszuführen (nicht Teil von ctest); einmal je Bildschirmgröße aufrufen.
set -u
hier=$(dirname "$(readlink -f "$0")")
programm=$(readlink -f "${1:-$hier/../build/bin/karnelio}")
groesse=${2:-1280x800}
aus=${3:-/tmp/karnelio-bilder-$groesse}
[ -x "$programm" ] || { echo "Programm fehlt: $programm" >&2; exit 2; }
command -v convert >/dev/null || { echo "ImageMagick (convert) fehlt" >&2; exit 2; }
mkdir -p "$aus"
. "$hier/fensterhilfe.sh"
starteXvfb "$groesse"
neueOrdner
mkdir -p "$wurzel/Fotos"
foto_datei="$wurzel/Fotos/IMG_0001.JPG"
convert -size 4000x3000 xc:'#87ceeb' -fill '#ffa500' -draw 'circle 2000,1500 2000,400' \
    -fill none -stroke '#ff00ff' -strokewidth 60 -draw 'rectangle 30,30 3969,2969' -quality 90 "$foto_datei"
printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
printf '[Txt]\r\n%s=%s\r\n' "$(date +%Y%m%d)" "$foto_datei" >"$KARNELIO_ORDNER/BildList.Ini"
printf '[Karnelio]\r\nAutoTip=0\r\nTitelAus=1\r\nAutosave=60\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"
starte
w=$(warteAuf '^Tagebuch') || { falsch Hauptfenster; cat "$wurzel/ausgabe.txt"; exit 1; }
sleep 2
xdotool windowactivate --sync "$w" 2>/dev/null; xdotool windowfocus --sync "$w"
xdotool windowmove "$w" 0 0; xdotool windowsize "$w" "${groesse%x*}" "${groesse#*x}"; sleep 2
foto() { import -window root "$aus/$1.png"; }
# Der magentafarbene Rand auf dem Bildschirmfoto: Breite x Höhe + Lage.
rand() { convert "$aus/$1.png" -fuzz 12% -fill black +opaque '#ff00ff' -trim -format '%w %h %X %Y' info: 2>/dev/null; }
pruefe() {
    local name=$1 b h x y
    read -r b h x y < <(rand "$name")
    if [ -z "${b:-}" ] || [ "$b" -lt 40 ]; then falsch "$name: kein Bild zu sehen"; return; fi
    # 4:3 auf 2 % genau: ein abgeschnittenes oder verzerrtes Bild fiele heraus.
    if awk -v b="$b" -v h="$h" 'BEGIN { v = b / h; exit !(v > 1.3066 && v < 1.36) }'; then
        ok "$name: ganzes Bild ${b}x${h} bei ${x},${y} (4:3)"
    else
        falsch "$name: Bild ${b}x${h} ist nicht 4:3"
    fi
}
foto bild; pruefe bild
# Kleineres Fenster: das Bild wird mit verkleinert, bleibt ganz und 4:3.
xdotool windowsize "$w" $(( ${groesse%x*} * 3 / 4 )) $(( ${groesse#*x} * 3 / 4 )); sleep 2
foto bild_klein; pruefe bild_klein
xdotool windowsize "$w" "${groesse%x*}" "${groesse#*x}"; sleep 2
# Ein Klick auf das Bild öffnet die Dateiauswahl.
read -r b h x y < <(rand bild)
xdotool mousemove $((x + b / 2)) $((y + h / 2)) click 1
if d=$(warteAuf '^Bild-Verkn'); then ok "Klick auf das Bild: Dateiauswahl »$(xdotool getwindowname "$d")«"; sleep 1.5; foto dateiauswahl
    xdotool windowfocus --sync "$d" 2>/dev/null; xdotool key --clearmodifiers Escape; sleep 1
    [ -n "$(xdotool search --onlyvisible --name '^Bild-Verkn' 2>/dev/null)" ] && falsch "Dateiauswahl offen nach Escape" || ok "Escape"
else falsch "Klick auf das Bild"; fi
xdotool windowactivate --sync "$w" 2>/dev/null; xdotool windowfocus --sync "$w"
xdotool key --clearmodifiers F8; sleep 1.5; foto ohne_bild
read -r b h x y < <(rand ohne_bild)
{ [ -z "${b:-}" ] || [ "$b" -lt 40 ]; } && ok "Tag ohne Bild: kein Band" || falsch "Tag ohne Bild zeigt ein Bild"
xdotool key --clearmodifiers F7; sleep 1.5; foto zurueck; pruefe zurueck
grep -q "^$(date +%Y%m%d)=$foto_datei" "$KARNELIO_ORDNER/BildList.Ini" && ok "Verknüpfung unverändert" || falsch "Verknüpfung verändert"
xdotool key --clearmodifiers F12
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
kill -0 $pid 2>/dev/null && falsch "F12 beendet nicht" || { ok "F12 beendet"; pid=; }
echo "$fehler Fehler"; grep -v propagateSize "$wurzel/ausgabe.txt" | head -20
exit $(( fehler > 0 ))
