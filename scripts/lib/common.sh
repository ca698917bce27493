# Shared by scripts/run and scripts/test: installs what the build needs and
# builds Hueloom in Release. Sourced, not run.

HUELOOM_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
HUELOOM_BUILD="${HUELOOM_BUILD:-$HUELOOM_ROOT/build}"

# Debian packages the build and the tests need.
HUELOOM_PACKAGES=(cmake g++ make pkgconf qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev liblcms2-dev libimagequant-dev libcli11-dev nlohmann-json3-dev qt6-l10n-tools qt6-translations-l10n)

hueloom_missing_packages() {
    local missing=() package
    for package in "${HUELOOM_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    echo "${missing[@]}"
}

hueloom_install_packages() {
    local missing
    missing="$(hueloom_missing_packages)"
    [ -z "$missing" ] && return 0
    echo "Installing missing packages: $missing"
    local apt=(apt-get)
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            apt=(sudo apt-get)
        else
            echo "error: these packages are missing: $missing" >&2
            echo "       and neither root nor sudo is available to install them." >&2
            echo "       Install them with your package manager, then run this script again." >&2
            exit 1
        fi
    fi
    # shellcheck disable=SC2086
    if ! "${apt[@]}" update -q || ! DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q $missing; then
        echo "error: could not install: $missing (apt-get failed; see above)" >&2
        exit 1
    fi
}

# hueloom_build [CMAKE-OPTION...]: most callers give none. A unity build,
# as every whole build the scripts make, from scratch, is faster so.
# shellcheck disable=SC2120
hueloom_build() {
    cmake -S "$HUELOOM_ROOT" -B "$HUELOOM_BUILD" -DCMAKE_BUILD_TYPE=Release -DHUELOOM_UNITY_BUILD=ON "$@"
    cmake --build "$HUELOOM_BUILD" --parallel "$(nproc)"
}

# Installs the given Debian packages where missing; for steps that need more
# than the build (fuzzing, the Windows build, the package checks).
hueloom_install_extra_packages() {
    local saved=("${HUELOOM_PACKAGES[@]}")
    HUELOOM_PACKAGES=("$@")
    hueloom_install_packages
    HUELOOM_PACKAGES=("${saved[@]}")
}
