# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

# Shared by scripts/demo and scripts/test: installs the Debian packages that are missing (as
# root), or names the one apt-get command to run (as anyone else), then configures and builds.

ZEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the demo needs; qt6-tools-dev for the Qt Designer plugin,
# qt6-declarative-dev and Qt Quick's QML module for the QML module Zel.Components; Python's
# headers, PyQt6 with its .sip files and SIP's build tools for the Python package zel; Qt's
# translation tools for the catalogues, and Qt's own translations, which the demo loads for the
# user's language (its dialogs' and boxes' texts).
ZEL_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev qt6-tools-dev
                    qt6-declarative-dev qml6-module-qtquick
                    python3-dev python3-pyqt6 pyqt6-dev sip-tools python3-pyqtbuild
                    qt6-l10n-tools qt6-translations-l10n
                    fonts-urw-base35 fonts-liberation fonts-dejavu-core)
# What the tests need beyond that: PDF text extraction, a private printing service, an X server
# of their own for the end-to-end test, Qt's form loader (which needs Qt OpenGL's files), what a
# consumer of the installed package uses (Qt Designer, pkg-config), Python for the check of the
# libraries' symbols, and the QML modules the Qt Quick tests and example import, with Qt's qml
# viewer; PyQt6's form tools (uic.loadUi, pyuic6) and its QML and Qt Quick modules for the tests
# of the Python package; every locale, for the tests that print in other languages on purpose;
# the faces tests draw with beyond the forms' (DejaVu Sans Oblique, which fonts-dejavu-core
# lacks; a CJK face with the vertical presentation forms, Noto Sans CJK JP, for the label's
# columns of Chinese and Japanese text; tests/support/requiredfaces.h); a platform theme that
# gives a desktop's dark palette; the clipboard reader that the random input reads typed text
# back with; an SVG renderer, which draws the gradient's SVG for the test that compares it with
# the PNG.
ZEL_TEST_PACKAGES=(poppler-utils cups cups-client xvfb xdotool xclip libqt6opengl6-dev designer-qt6
                   pkgconf python3 qml6-module-qtquick-window qml6-module-qtquick-layouts
                   qml6-module-qtquick-controls qml6-module-qtquick-templates
                   qml6-module-qtqml-workerscript qml-qt6 pyqt6-dev-tools python3-pyqt6.qtquick
                   locales-all fonts-dejavu-extra qt6ct librsvg2-bin fonts-noto-cjk)

# What the checks of the shipped libraries and packages need: the package builder's tools and
# lintian, the desktop entry's and AppStream's validators, the ABI comparison, Doxygen with Qt's
# help generator for the documentation, and the QML modules the Qt Quick example imports.
ZEL_RELEASE_PACKAGES=(dpkg-dev file lintian desktop-file-utils appstream abigail-tools doxygen
                      qt6-documentation-tools qml6-module-qtquick-window
                      qml6-module-qtquick-layouts qml6-module-qtquick-controls
                      qml6-module-qtquick-templates qml6-module-qtqml-workerscript)

# What fuzzing the form reader needs (scripts/fuzz): clang and its fuzzer runtime.
ZEL_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# Fonts that desktops often have beyond the test packages, each of which once changed what a test
# saw (another sans-serif and fixed-pitch face, other metrics); scripts/font-sets offers them to
# the tests without installing them.
ZEL_EXTRA_FONT_PACKAGES=(fonts-noto-core fonts-noto-mono fonts-freefont-ttf)

# zel_font_folders PACKAGE...: the folders holding the faces of installed packages, one a line.
zel_font_folders() {
    local package
    for package in "$@"; do
        dpkg -L "$package" 2>/dev/null
    done | grep -E '\.(ttf|otf|ttc|pfb|pfa|t1)$' | xargs -r -n1 dirname | sort -u
}

# zel_fontconfig_file FILE CACHE [--machine] [FOLDER...]: writes a font configuration that offers
# the faces of the folders (and with --machine the machine's own) with the machine's rules and
# aliases, for FONTCONFIG_FILE.
zel_fontconfig_file() {
    local file=$1 cache=$2
    shift 2
    {
        echo '<?xml version="1.0"?>'
        echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
        echo '<fontconfig>'
        if [ "${1:-}" = --machine ]; then
            shift
            echo '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>'
        else
            echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
        fi
        local folder
        for folder in "$@"; do
            echo "  <dir>$folder</dir>"
        done
        echo "  <cachedir>$cache</cachedir>"
        echo '</fontconfig>'
    } >"$file"
}

zel_missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || printf '%s\n' "$package"
    done
}

zel_ensure_packages() {
    local missing
    mapfile -t missing < <(zel_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..." >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# How many build (and test) jobs run at once: ZEL_JOBS, or one per core.
ZEL_JOBS=${ZEL_JOBS:-$(nproc)}

# zel_configure BUILD_DIR [cmake options...]
zel_configure() {
    local build=$1
    shift
    cmake -S "$ZEL_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# zel_build BUILD_DIR [targets...]: everything, or only the targets named.
zel_build() {
    local build=$1
    shift
    local targets=()
    [ "$#" -gt 0 ] && targets=(--target "$@")
    cmake --build "$build" --parallel "$ZEL_JOBS" "${targets[@]}"
}

# The libraries, plugin, demo, renderer and API documentation as they are shipped, in
# ZEL_RELEASE_DIR (default: build-release): optimised with debug information (the ABI check reads
# it; the packages are stripped), without the tests and their exports, for the prefix /usr, with
# no run paths. Extra arguments go to CMake.
ZEL_RELEASE_DIR=${ZEL_RELEASE_DIR:-$ZEL_ROOT/build-release}
zel_release_build() {
    zel_configure "$ZEL_RELEASE_DIR" -DZEL_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
                  -DZEL_BUILD_DOCS=ON -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_RPATH=ON "$@"
    zel_build "$ZEL_RELEASE_DIR"
}
