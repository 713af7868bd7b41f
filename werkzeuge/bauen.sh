#!/usr/bin/env bash
# Richtet Karnelio auf Debian 12 ein: fehlende Pakete installieren, bauen, dann
#   starten  – das Programm starten (Bauordner build/)
#   testen   – alle Tests mit AddressSanitizer und UBSan (build-test/), dann optimiert
#              (build-optimiert/)
#   bauen    – nur bauen
set -euo pipefail
cd "$(dirname "$0")/.."

PAKETE=(g++ cmake ninja-build pkg-config qt6-base-dev libqt6opengl6-dev libgl-dev
        qt6-charts-dev libsodium-dev qt6-translations-l10n qt6-l10n-tools
        breeze-icon-theme libqt6svg6 qt6-image-formats-plugins libhunspell-dev hunspell-de-de
        xdotool fonts-liberation2)
TESTPAKETE=(xvfb hyperfine poppler-utils hunspell imagemagick openbox)

installiere() {
    local fehlend=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    echo "Installiere fehlende Pakete: ${fehlend[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${fehlend[@]}"
}

kerne=$(nproc 2>/dev/null || echo 2)
# ccache, wenn vorhanden, spart beim zweiten Bau die meiste Zeit.
beschleuniger=""
command -v ccache >/dev/null && beschleuniger="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"

case "${1:-starten}" in
starten|bauen)
    installiere "${PAKETE[@]}"
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
    cmake --build build -j "$kerne"
    [ "${1:-starten}" = starten ] && exec build/bin/karnelio "${@:2}"
    ;;
testen)
    # Zweimal: mit AddressSanitizer/UBSan (Debug) und so, wie Benutzer bauen (optimiert).
    installiere "${PAKETE[@]}" "${TESTPAKETE[@]}"
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKARNELIO_SANITIZER=ON $beschleuniger
    cmake --build build-test -j "$kerne"
    ctest --test-dir build-test --output-on-failure -j "$kerne" --timeout 900
    cmake -S . -B build-optimiert -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $beschleuniger
    cmake --build build-optimiert -j "$kerne"
    ctest --test-dir build-optimiert --output-on-failure -j "$kerne" --timeout 900
    ;;
*)
    echo "Aufruf: $0 [starten|testen|bauen]" >&2
    exit 1
    ;;
esac
