#!/bin/bash
# Prüft in einem echten Fenster (Xvfb, xdotool), was offscreen nicht zu sehen ist:
#   1. Ein Tag lässt sich nicht sichern (Jahresordner ist eine Datei), F8, dann mehr als zehn
#      Sekunden warten: nur die Fehlermeldung steht, keine Meldung "Fehler im Datummanagement",
#      und nach "Abbruch" ist der Text noch da.
#   2. Die Kennwortfrage beim Start behält die Tastatur: sofort getippt, ohne das Fenster
#      anzuklicken, wird das Kennwort angenommen.
#   3. Die Anzeige bricht weg (Xvfb beendet): der getippte Text ist danach gesichert.
#   bash werkzeuge/fenster_pruefen.sh [Pfad zu karnelio]
# karnelio-cli wird neben dem Programm erwartet. Von Hand auszuführen (nicht Teil von ctest).
set -u
programm=$(readlink -f "${1:-$(dirname "$0")/../build/bin/karnelio}")
cli=$(dirname "$programm")/karnelio-cli
[ -x "$programm" ] || { echo "Programm fehlt: $programm" >&2; exit 2; }
[ -x "$cli" ] || { echo "karnelio-cli fehlt: $cli" >&2; exit 2; }
for p in Xvfb xdotool; do
    command -v $p >/dev/null || { echo "$p fehlt (apt-get install xvfb xdotool)" >&2; exit 2; }
done

. "$(dirname "$0")/fensterhilfe.sh"

starteAnzeige() {
    starteXvfb 1280x800
}
beendeAnzeige() {
    kill "$xpid" 2>/dev/null
    wait "$xpid" 2>/dev/null
    xpid=
}
neueOrdnerMitTagebuch() {
    neueOrdner
    printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
    printf '[Karnelio]\r\nAutoTip=0\r\nTitelAus=1\r\nAutosave=60\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"
}
tippe() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool type --delay 15 "$2"
}
beende() {
    [ -z "$pid" ] && return
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}
heute=$(date +%Y%m%d)
tagesdatei() { echo "$KARNELIO_ORDNER/${heute:0:4}/$heute.TXT"; }

starteAnzeige

# 1. Nicht zu sichernder Tag, F8, über zehn Sekunden warten.
neueOrdnerMitTagebuch
starte
if w=$(warteAuf '^Tagebuch$'); then
    tippe "$w" "Wichtiger Text"
    printf 'kein Ordner' >"$KARNELIO_ORDNER/${heute:0:4}"
    xdotool key --clearmodifiers F8
    if f=$(warteAuf 'Fehler'); then
        sleep 11
        if sichtbar 'Datummanagement'; then
            falsch "Meldung »Fehler im Datummanagement« über der Fehlermeldung"
        else
            ok "nur die Fehlermeldung steht nach elf Sekunden"
        fi
        xdotool windowfocus --sync "$f" 2>/dev/null
        xdotool key --clearmodifiers Escape   # Abbruch: auf dem Tag bleiben
        sleep 1
        kill -0 "$pid" 2>/dev/null && ok "Programm läuft nach Abbruch weiter" || falsch "Programm beendet"
        rm -f "$KARNELIO_ORDNER/${heute:0:4}"
        xdotool windowfocus --sync "$w" 2>/dev/null
        xdotool key --clearmodifiers F12
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
        [ "$(cat "$(tagesdatei)" 2>/dev/null)" = "Wichtiger Text" ] && ok "Text nach Beenden gesichert" \
            || falsch "Text nicht gesichert: $(cat "$(tagesdatei)" 2>/dev/null)"
    else
        falsch "keine Fehlermeldung beim Sichern"
    fi
    beende
else
    falsch "Hauptfenster fehlt"
fi

# 2. Kennwortfrage beim Start: sofort tippen, ohne Klick.
neueOrdnerMitTagebuch
echo "Geheimer Tag" | KARNELIO_KENNWORT= "$cli" schreiben 05.01.1997 >/dev/null
KARNELIO_KENNWORT= KARNELIO_KENNWORT_NEU=geheim1 "$cli" kennwort >/dev/null
printf '[Karnelio]\r\nAutoTip=0\r\nAutosave=60\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"   # mit Titelfenster
starte
if warteAuf '^Kennwortabfrage$' >/dev/null; then
    sleep 2.5   # so lange stand früher das Titelfenster, ehe es das Hauptfenster nach vorn holte
    xdotool type --delay 20 geheim1
    xdotool key Return
    if warteAuf '^Tagebuch$' >/dev/null && ! sichtbar '^Kennwortabfrage$'; then
        ok "Kennwort ohne Klick angenommen"
    else
        falsch "Kennwort nicht angekommen"
    fi
    grep -q "KW falsch" "$KARNELIO_ORDNER/karnelio.Use" 2>/dev/null && falsch "ein Fehlversuch wurde gezählt"
    beende
else
    falsch "keine Kennwortabfrage"
fi

# 3. Die Anzeige bricht weg.
neueOrdnerMitTagebuch
starte
if w=$(warteAuf '^Tagebuch$'); then
    tippe "$w" "Vor dem Absturz"
    sleep 0.5
    beendeAnzeige
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$pid" 2>/dev/null && falsch "Programm läuft ohne Anzeige weiter"
    wait "$pid" 2>/dev/null
    rc=$?
    pid=
    # Qt endet mit exit(1); ein Absturz (128 + Signal) nach dem Sichern wäre ein Fehler.
    [ "$rc" -lt 128 ] && ok "ohne Absturz beendet (Rückgabewert $rc)" || falsch "Absturz beim Verlust der Anzeige (Rückgabewert $rc)"
    [ "$(cat "$(tagesdatei)" 2>/dev/null)" = "Vor dem Absturz" ] && ok "Text nach Verlust der Anzeige gesichert" \
        || falsch "Text verloren: $(cat "$(tagesdatei)" 2>/dev/null)"
else
    falsch "Hauptfenster fehlt"
fi

echo "$fehler Fehler"
[ "$fehler" -eq 0 ]
