#!/bin/bash
# Prüft die Fenster "Lesezeichen" und "Stichwörter" in einem echten Fenster (Xvfb, xdotool) bei
# 1280×800 und 800×600: Strg+M öffnet die Lesezeichen, die Eingabetaste ("Gehe zu") zeigt den
# Tag des gewählten Lesezeichens; Strg+F3 öffnet die Stichwörter, "&Einfügen" setzt das gewählte
# am Cursor ein. Bildschirmfotos beider Fenster kommen nach ZIEL (Vorgabe /tmp/karnelio-bilder).
#   bash werkzeuge/lesezeichen_pruefen.sh [Pfad zu karnelio] [ZIEL]
set -u
programm=$(readlink -f "${1:-$(dirname "$0")/../build/bin/karnelio}")
ziel=${2:-/tmp/karnelio-bilder}
mkdir -p "$ziel"
. "$(dirname "$0")/fensterhilfe.sh"
# Ohne Fensterverwalter kommt die Tastatur nach einem Dialog nicht von selbst zurück: ins
# Textfeld klicken.
zumHauptfenster() { xdotool mousemove --window "$haupt" 300 300 click 1; sleep 0.3; }

for groesse in 1280x800 800x600; do
    starteXvfb "$groesse"
    neueOrdner
    printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
    printf '[Karnelio]\r\nAutoTip=0\r\nTitelAus=1\r\nLesezeichen alphabetisch=1\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"
    printf '05.01.1997 Geburtstag\r\n03.02.1997 Umzug\r\n' >"$KARNELIO_ORDNER/Lesezeic.Txt"
    printf 'Arzt\r\nReise\r\n' >"$KARNELIO_ORDNER/Karnelio.stw"
    starte
    haupt=$(warteAuf "Tagebuch") || { falsch "$groesse: Hauptfenster"; kill "$xpid"; continue; }
    xdotool windowfocus --sync "$haupt" 2>/dev/null; sleep 0.5
    # Strg+M, dann "Gehe zu" (Eingabetaste): gewählt ist Geburtstag (abc), also der 05.01.1997.
    xdotool key ctrl+m
    if w=$(warteAuf "^Lesezeichen$"); then
        ok "$groesse: Strg+M öffnet die Lesezeichen"
        sleep 0.5; import -window root "$ziel/lesezeichen-$groesse.png"
        xdotool key Return; sleep 0.5
        sichtbar "^Lesezeichen$" && falsch "$groesse: Lesezeichen bleibt offen" || ok "$groesse: Gehe zu schließt"
    else
        falsch "$groesse: Strg+M"
    fi
    # Strg+F3: das erste Stichwort (Arzt) am Cursor einfügen; dann sichern (F12) und nachsehen.
    zumHauptfenster
    xdotool key ctrl+F3
    if w=$(warteAuf "Stichw"); then
        ok "$groesse: Strg+F3 öffnet die Stichwörter"
        sleep 0.5; import -window root "$ziel/stichwoerter-$groesse.png"
        xdotool key alt+e; sleep 0.5
    else
        falsch "$groesse: Strg+F3"
    fi
    zumHauptfenster
    xdotool key F12
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then
        import -window root "$ziel/ende-$groesse.png"
        falsch "$groesse: F12 beendet nicht"
        kill "$pid"
    fi
    wait "$pid" 2>/dev/null; pid=
    if grep -q "Arzt" "$KARNELIO_ORDNER/1997/19970105.TXT" 2>/dev/null; then
        ok "$groesse: Arzt am 05.01.1997 eingefügt und gesichert"
    else
        falsch "$groesse: 1997/19970105.TXT ohne Arzt ($(ls -R "$KARNELIO_ORDNER" | tr '\n' ' '))"
    fi
    kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; xpid=
done
echo "Bilder in $ziel"
exit $((fehler > 0))
