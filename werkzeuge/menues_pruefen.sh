#!/bin/bash
# Prüft Menüs und Tastenkürzel in einem echten Fenster (Xvfb, xdotool).
#   bash werkzeuge/menues_pruefen.sh [Pfad zu karnelio]
# Startet Karnelio in einem leeren, eigenen Programm- und Einstellungsordner, öffnet jedes Menü
# über seine Zugriffstaste, drückt die Tastenkürzel der gebauten Befehle und prüft ihre Wirkung
# an den Tagesdateien. Von Hand auszuführen (nicht Teil von ctest).
set -u
programm=${1:-$(dirname "$0")/../build/bin/karnelio}
programm=$(readlink -f "$programm")
[ -x "$programm" ] || { echo "Programm fehlt: $programm" >&2; exit 2; }
if [ -z "${DISPLAY:-}" ] || [ "${1:-}" = "--xvfb" ]; then
    command -v xvfb-run >/dev/null || { echo "xvfb-run fehlt (apt-get install xvfb)" >&2; exit 2; }
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$programm" --innen
fi
command -v xdotool >/dev/null || { echo "xdotool fehlt (apt-get install xdotool)" >&2; exit 2; }

wurzel=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$wurzel"' EXIT
export KARNELIO_ORDNER=$wurzel/programm KARNELIO_WINDIR=$wurzel/windows LANG=de_DE.UTF-8
mkdir -p "$KARNELIO_ORDNER" "$KARNELIO_WINDIR"
printf 'Tagebuch\r\n' > "$KARNELIO_ORDNER/Info.Txt"
printf '[Karnelio]\r\nAutoTip=0\r\nTitelAus=1\r\n' > "$KARNELIO_WINDIR/MERIDAX.INI"
heute=$(date +%d.%m.%Y)
datei="$KARNELIO_ORDNER/$(date +%Y)/$(date +%Y%m%d).TXT"
morgen="$KARNELIO_ORDNER/$(date -d tomorrow +%Y)/$(date -d tomorrow +%Y%m%d).TXT"
fehler=0
ok() { echo "ok    $*"; }
falsch() { echo "FEHLT $*"; fehler=$((fehler + 1)); }

starte() {
    "$programm" >"$wurzel/ausgabe.txt" 2>&1 &
    pid=$!
    fenster=$(xdotool search --sync --onlyvisible --name '^Tagebuch' | head -1)
    sleep 1
    fokus
}
# Ohne Fensterverwaltung (Xvfb) kehrt der Fokus nach einem Dialog nicht von selbst zurück.
fokus() {
    xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowfocus --sync "$fenster"
    xdotool mousemove --window "$fenster" 400 400
    sleep 0.3
}
taste() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
fensterDa() {
    for _ in $(seq 15); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}
sichtbare() { xdotool search --onlyvisible --class karnelio 2>/dev/null | wc -l; }
warteEnde() { for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.2; done; return 1; }

starte
# Jedes Menü öffnet sich über seine Zugriffstaste (ein weiteres Fenster erscheint).
for m in k b w d e h; do
    vorher=$(sichtbare)
    taste alt+$m
    nachher=$(sichtbare)
    if [ "$nachher" -gt "$vorher" ]; then ok "Menü Alt+$m öffnet sich"; else falsch "Menü Alt+$m"; fi
    taste Escape
    taste Escape
    fokus
done

# Strg+L: Karnelio öffnen; Strg+I: Tagesinformationen; Strg+G: Gehe zu (je mit Escape zu).
# (Fenstertitel als Muster ohne Umlaute: xdotool vergleicht in der Gebietsschema-Kodierung.)
for k in "ctrl+l:Karnelio .*ffnen" "ctrl+i:Tagesinformationen zum" "ctrl+g:Tag wechseln"; do
    taste "${k%%:*}"
    if fensterDa "${k#*:}"; then ok "${k%%:*} zeigt ${k#*:}"; else falsch "${k%%:*} (${k#*:})"; fi
    taste Escape
    fokus
done

# Tippen, ordnen über das Menü, Datum einfügen, Rückgängig zweimal, Beenden mit F12.
xdotool type --delay 40 "b"; taste Return; xdotool type --delay 40 "A"; taste Return
xdotool type --delay 40 "c"
taste ctrl+a                      # alles markieren und kopieren
taste alt+b; taste m; taste o     # Bearbeiten > Markierung > ordnen
taste ctrl+d                      # Datum am Anfang
taste ctrl+z; taste ctrl+z        # Rückgängig und wieder zurück (Schreibmarke am Anfang)
taste ctrl+v                      # fügt "b A c" (von Strg+A) am Anfang ein, Marke dahinter
taste shift+Right; taste ctrl+x   # schneidet die erste Ziffer des Datums aus ...
taste End; taste ctrl+v           # ... und fügt sie am Ende der Zeile an
taste ctrl+u                      # Uhrzeit dahinter
taste F12
warteEnde || falsch "F12 beendet nicht"
uhr=$(date +%H:%M)
erwartet=$(printf 'b\r\nA\r\nc%s A%s%s \r\nb\r\nc' "${heute:1}" "${heute:0:1}" "$uhr")
if [ "$(cat "$datei" 2>/dev/null)" = "$erwartet" ]; then ok "Strg+A, Ordnen, Strg+D, Strg+Z, Strg+V, Strg+X, Strg+U, F12"
else falsch "Tagesdatei: $(od -c "$datei" 2>/dev/null | head -3)"; fi

# Blättern: F8 tippen F7 Strg+F8 Strg+F7 Umschalt+F8 Umschalt+F7, Einträge F5/F6/Strg+F6.
starte
# Einfügen aus der leeren Zwischenablage (Umschalt+Einfg, mittlere Maustaste) stürzt nicht ab.
taste shift+Insert; xdotool click 2; sleep 0.4
if kill -0 "$pid" 2>/dev/null; then ok "Einfügen aus leerer Ablage"; else falsch "Absturz beim Einfügen aus leerer Ablage"; starte; fi
taste F8; xdotool type --delay 40 "morgen"; taste F7
taste ctrl+F8; taste ctrl+F7; taste shift+F8; taste shift+F7
taste ctrl+F6                     # letzter Eintrag: morgen
xdotool type --delay 40 " ok"
taste F5                          # voriger Eintrag: heute
xdotool type --delay 40 "X"
taste F6                          # nächster: morgen
taste alt+k; taste e              # Karnelio > Beenden
warteEnde || falsch "Beenden über das Menü"
if [ "$(cat "$morgen" 2>/dev/null)" = " okmorgen" ]; then ok "F8, F7, Strg/Umschalt+F7/F8, Strg+F6"; else falsch "morgen: $(cat "$morgen" 2>/dev/null)"; fi
if [ "$(head -c 1 "$datei" 2>/dev/null)" = "X" ]; then ok "F5, F6"; else falsch "F5: $(head -c 20 "$datei")"; fi

echo "$fehler Fehler"
exit $((fehler > 0))
