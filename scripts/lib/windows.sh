# The Windows build's runtime and running Windows programs under Wine, for
# the scripts/*-windows* scripts. Sourced, not run.

HUELOOM_WINE=/usr/lib/wine/wine64
HUELOOM_WINESERVER=/usr/lib/wine/wineserver64
# The folders of the mingw runtime's DLLs (the C++ library, winpthread,
# OpenMP), as cmake/mingw-w64-x86_64.cmake names them.
HUELOOM_MINGW_RUNTIME=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)

# hueloom_wine_start PREFIX LOG: makes the prefix where missing and keeps one
# Wine server running for it, so that each program starts in a fraction of a
# second. The first start makes the prefix (about 15 s); it comes before any
# program runs, so that no two make it at once and Wine's background services
# start here rather than beside a test, whose output CTest would then wait on
# until they end. Mono and Gecko are not needed. Wine's notes on a fresh
# prefix go to LOG, shown only on failure.
hueloom_wine_start() {
    # Without a display unless one is asked for (HUELOOM_WINE_DISPLAY): the
    # server's desktop takes the display it starts with.
    export WINEPREFIX="$1" WINEDEBUG=-all DISPLAY="${HUELOOM_WINE_DISPLAY:-}"
    mkdir -p "$WINEPREFIX"
    "$HUELOOM_WINESERVER" -p || echo "note: a Wine server already runs for $WINEPREFIX; it is used"
    if ! WINEDLLOVERRIDES="mscoree,mshtml=" "$HUELOOM_WINE" wineboot --init >"$2" 2>&1; then
        cat "$2" >&2
        echo "error: Wine could not make its prefix in $WINEPREFIX" >&2
        exit 1
    fi
    # The prefix's interface fonts (Tahoma, MS Shell Dlg) resolve to a symbol
    # font, which draws every Latin letter as another glyph; on Windows they
    # are real fonts. DejaVu Sans stands in for them, as fonts of a system do.
    local font
    for font in "MS Shell Dlg" "MS Shell Dlg 2" Tahoma "Segoe UI"; do
        "$HUELOOM_WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
            /v "$font" /t REG_SZ /d "DejaVu Sans" /f >/dev/null 2>&1
    done
}

hueloom_wine_stop() {
    "$HUELOOM_WINESERVER" -k 2>/dev/null || true
}

# hueloom_wine_path LIBRARIES: lets programs find the DLLs of the mingw
# runtime and of the libraries folder, as a Windows program finds those
# beside it.
hueloom_wine_path() {
    local folders=("${HUELOOM_MINGW_RUNTIME[@]}" "$1/bin") folder path=""
    for folder in "${folders[@]}"; do
        path+="${path:+;}Z:${folder//\//\\}"
    done
    export WINEPATH="$path"
}

# hueloom_wine PROGRAM [ARGUMENT...]: runs a Windows program.
hueloom_wine() {
    "$HUELOOM_WINE" "$@"
}

# hueloom_wine_on_display PROGRAM [ARGUMENT...]: runs a Windows program
# with a virtual display of 1280 × 1024.
hueloom_wine_on_display() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$HUELOOM_WINE" "$@"
}
