#!/bin/bash
# Prüft in einem echten Fenster (Xvfb, xdotool), dass keine Frage beim Start das Programm
# beendet, auch wenn sie sofort beantwortet wird, solange erst das Titelfenster steht:
# Beschreibung eines neuen Karnelios, Kennwort, Umstellung auf Jahresordner, anderer Benutzer.
#   bash werkzeuge/startfragen_pruefen.sh [Pfad zu karnelio]
# karnelio-cli wird neben dem Programm erwartet (für das Kennwort). Von Hand auszuführen
# (nicht Teil von ctest).
set -u
programm=${1:-$(dirname "$0")/../build/bin/karnelio}
programm=$(readlink -f "$programm")
cli=$(dirname "$programm")/karnelio-cli
[ -x "$programm" ] || { echo "Programm fehlt: $programm" >&2; exit 2; }
[ -x "$cli" ] || { echo "karnelio-cli fehlt: $cli" >&2; exit 2; }
if [ -z "${DISPLAY:-}" ] || [ "${2:-}" = "--xvfb" ]; then
    command -v xvfb-run >/dev/null || { echo "xvfb-run fehlt (apt-get install xvfb)" >&2; exit 2; }
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$programm" --innen
fi
command -v xdotool >/dev/null || { echo "xdotool fehlt (apt-get install xdotool)" >&2; exit 2; }

. "$(dirname "$0")/fensterhilfe.sh"

# Leere, eigene Ordner für jede Runde; ohne "TitelAus" wartet das Titelfenster zwei Sekunden
# (außer das System läuft noch keine 40 Sekunden).
# Antwortet in diesem Fenster sofort mit den Tasten.
antworte() {
    local w=$1
    shift
    xdotool windowfocus --sync "$w" 2>/dev/null
    xdotool key --clearmodifiers "$@"
}
# Das Programm läuft nach der Antwort weiter und zeigt sein Hauptfenster (Titel: Muster).
laeuftWeiter() {
    sleep 3
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        falsch "$1: das Programm hat sich beendet (Rückgabewert $?)"
        pid=
        return 1
    fi
    if warteAuf "$2" >/dev/null; then ok "$1"; else falsch "$1: Hauptfenster »$2« fehlt"; fi
}
beende() {
    [ -z "$pid" ] && return
    local w
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$w" ] && antworte "$w" F12
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then
        falsch "F12 beendet nicht"
        kill "$pid"
    fi
    wait "$pid" 2>/dev/null
    pid=
}

# 1. Neues Karnelio: die Frage nach der Beschreibung, sofort mit Return beantwortet.
neueOrdner
printf '[Karnelio]\r\nAutoTip=0\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"   # ohne Tip beim Start
starte
if w=$(warteAuf '^Beschreibung$'); then
    antworte "$w" Return
    laeuftWeiter "Beschreibung sofort beantwortet" '^Txt$'
    [ "$(cat "$KARNELIO_ORDNER/Info.Txt" 2>/dev/null)" = $'Txt\r' ] || falsch "Info.Txt: $(od -c "$KARNELIO_ORDNER/Info.Txt" | head -2)"
    beende '^Txt$'
else
    falsch "keine Frage nach der Beschreibung"
fi

# 2. Geschütztes Karnelio: das Kennwort sofort eingegeben.
neueOrdner
printf '[Karnelio]\r\nAutoTip=0\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"   # ohne Tip beim Start
printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
echo "Geheimer Tag" | KARNELIO_KENNWORT= "$cli" schreiben 05.01.1997 >/dev/null
KARNELIO_KENNWORT= KARNELIO_KENNWORT_NEU=geheim1 "$cli" kennwort >/dev/null
starte
if w=$(warteAuf '^Kennwortabfrage$'); then
    xdotool windowfocus --sync "$w" 2>/dev/null
    xdotool type --delay 20 geheim1
    xdotool key --clearmodifiers Return
    laeuftWeiter "Kennwort sofort eingegeben" '^Tagebuch$'
    beende '^Tagebuch$'
else
    falsch "keine Kennwortabfrage"
fi

# 3. Alte Installation: die Umstellung auf Jahresordner sofort bestätigt (Alt+J: Ja).
neueOrdner
printf '[Karnelio]\r\nAutoTip=0\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"   # ohne Tip beim Start
printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
printf 'Alter Tag' >"$KARNELIO_ORDNER/19960101.TXT"
starte
if w=$(warteAuf 'Update auf Version'); then
    antworte "$w" alt+j
    laeuftWeiter "Umstellung sofort bestätigt" '^Tagebuch$'
    [ -f "$KARNELIO_ORDNER/1996/19960101.TXT" ] || falsch "19960101.TXT nicht im Jahresordner"
    beende '^Tagebuch$'
else
    falsch "keine Frage zur Umstellung"
fi

# 4. Ein anderer Benutzer arbeitet gerade: sofort Return (Ja: nur Leserechte).
neueOrdner
printf '[Karnelio]\r\nAutoTip=0\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"   # ohne Tip beim Start
printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
printf '[UserJetzt]\r\nUser=Anderer\r\nSeit=%s\r\n' "$(date '+%d.%m.%Y %H:%M:%S')" >"$KARNELIO_ORDNER/NetWatch.Ini"
starte
if w=$(warteAuf 'anderen Benutzer'); then
    antworte "$w" Return
    laeuftWeiter "anderer Benutzer sofort beantwortet" '^Tagebuch - nur Leserechte$'
    beende '^Tagebuch'
else
    falsch "keine Warnung vor dem anderen Benutzer"
fi

echo "$fehler Fehler"
exit $((fehler > 0))
