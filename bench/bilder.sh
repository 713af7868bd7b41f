#!/bin/sh
# Misst das Zeigen des letzten Tages mit einem 24-Megapixel-Foto gegen
# "convert FOTO -resize 1280x800 ppm:-" (Medianwerte, Verhältnis).
#   bench/bilder.sh [BAUORDNER] [KARNELIO-ORDNER]
# BAUORDNER: ein Release-Bau (Vorgabe build-release; wird angelegt, wenn er fehlt).
# KARNELIO-ORDNER: Vorgabe ein neuer Ordner (mktemp -d) mit 30000 Tagen, siehe vorbereiten.sh.
# Mit Xvfb läuft das Fenster auf einem Bildschirm von 1280x800 (wie beim Benutzer), sonst ohne
# Anzeige.
set -eu
ZIELE="bench_bild"
. "$(dirname "$0")/vorbereiten.sh"
kopie="$ordner-kopie"
rm -rf "$kopie"
cp -a "$ordner" "$kopie"
foto=$(mktemp --suffix=.jpg)
xpid=
trap 'rm -rf "$kopie" "$foto" ${wegraeumen:+"$wegraeumen"}; [ -n "$xpid" ] && kill $xpid 2>/dev/null; true' EXIT
# Ein Foto mit Einzelheiten (Plasma), 6000x4000 Pixel, wie aus einer Kamera.
convert -seed 1 -size 6000x4000 plasma:fractal -quality 90 "$foto"

if command -v Xvfb >/dev/null 2>&1; then
    anzeige=:$((150 + $(od -An -N1 -tu1 /dev/urandom) % 50))
    Xvfb "$anzeige" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
    sleep 1
    DISPLAY=$anzeige QT_QPA_PLATFORM=xcb "$bau/bin/bench_bild" "$kopie" --foto "$foto" --runden 9
else
    "$bau/bin/bench_bild" "$kopie" --foto "$foto" --runden 9
fi

if command -v hyperfine >/dev/null 2>&1; then
    echo
    hyperfine --warmup 1 --runs 9 -n "convert -resize 1280x800" "convert '$foto' -resize 1280x800 ppm:- >/dev/null"
fi
