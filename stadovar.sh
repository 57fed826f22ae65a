#!/usr/bin/env bash
# Sets up a Debian machine for Stadovar, builds it, then starts it (run) or runs every test (test).
set -euo pipefail
cd "$(dirname "$0")"

# What building and running need.
packages=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n libgl-dev
          libsqlite3-dev libssl-dev fonts-liberation fonts-dejavu-core libxlsxwriter-dev qt6-charts-dev
          libqt6opengl6-dev mdbtools-dev libarchive-dev libfreexl-dev dpkg-dev)
# What the tests need beside: the shells and viewers they check files with, the benchmarks' library,
# the Czech locale, the package's checkers, and clang with its libFuzzer for the fuzz targets.
test_packages=(sqlite3 libbenchmark-dev poppler-utils desktop-file-utils appstream file unzip mdbtools
               lintian man-db locales clang libclang-rt-dev)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

jobs=$(nproc)
case "${1:-}" in
run)
    install_missing "${packages[@]}"
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build build/release -j "$jobs"
    exec build/release/stadovar
    ;;
test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    # The benchmarks are built (not run), so that they cannot rot unseen.
    cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DSTADOVAR_SANITIZE=ON \
        -DSTADOVAR_BENCHMARKS=ON -DSTADOVAR_WERROR=ON
    cmake --build build/test -j "$jobs"
    # The fuzz targets are built with clang's libFuzzer and run over their seed corpus and a
    # fixed number of inputs of their own, so that they cannot rot unseen either.
    CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF \
        -DSTADOVAR_FUZZ=ON
    cmake --build build/fuzz -j "$jobs" --target fuzzers
    for corpus in fuzz/corpus/*; do
        # What a run finds goes to a folder of the build, not into the seed corpus.
        name=${corpus##*/}
        rm -rf "build/fuzz/found-$name" && mkdir -p "build/fuzz/found-$name"
        "build/fuzz/fuzz/fuzz_$name" "build/fuzz/found-$name" "$corpus" -runs=20000 -seed=1 \
            >"build/fuzz/$name.log" 2>&1 || { cat "build/fuzz/$name.log" >&2; exit 1; }
    done
    cd build/test
    ctest --output-on-failure -j "$jobs"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
