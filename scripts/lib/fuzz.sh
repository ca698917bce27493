# Shared by scripts/fuzz and scripts/fuzz-ci: builds the libFuzzer targets
# with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs one.
# Sourced after common.sh, not run.
#
#   HUELOOM_JOBS         build jobs (default: all cores)
#   HUELOOM_FUZZ_BUILD   build folder (default: "$HUELOOM_BUILD-fuzz")

HUELOOM_FUZZ_BUILD="${HUELOOM_FUZZ_BUILD:-$HUELOOM_BUILD-fuzz}"

# Any sanitizer report ends the run as a crash, with a stack. (Checking for
# use after return would halve the executions; the sanitizer test run has it.)
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

hueloom_build_fuzzers() {
    hueloom_install_packages
    hueloom_install_extra_packages clang-14 libclang-rt-14-dev
    local sanitizers="-fsanitize=address,undefined"
    # Line tables (-g1) are all a crash's stack needs, and build faster than -g.
    cmake -S "$HUELOOM_ROOT" -B "$HUELOOM_FUZZ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        -DCMAKE_CXX_COMPILER=clang++-14 -DHUELOOM_BUILD_FUZZERS=ON \
        -DHUELOOM_BUILD_TESTS=OFF -DHUELOOM_BUILD_BENCHMARKS=OFF -DHUELOOM_UNITY_BUILD=ON \
        -DCMAKE_CXX_FLAGS="$sanitizers,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
    cmake --build "$HUELOOM_FUZZ_BUILD" --target hueloom_fuzzers --parallel "${HUELOOM_JOBS:-$(nproc)}"
}

# The targets built, by name.
hueloom_fuzz_targets() {
    local binary
    for binary in "$HUELOOM_FUZZ_BUILD"/fuzz/fuzz_*; do
        [ -x "$binary" ] && basename "$binary" | sed 's/^fuzz_//'
    done
}

# hueloom_run_fuzzer NAME SECONDS [LIBFUZZER-OPTION...]: fuzzes NAME for
# SECONDS from its seeds in tests/fuzz_corpus/NAME. New inputs go to the
# build folder's corpus/NAME, a crashing input to artifacts/NAME/.
hueloom_run_fuzzer() {
    local name="$1" seconds="$2"
    shift 2
    local binary="$HUELOOM_FUZZ_BUILD/fuzz/fuzz_$name"
    if [ ! -x "$binary" ]; then
        echo "error: no fuzz target '$name'; the targets are: $(hueloom_fuzz_targets | tr '\n' ' ')" >&2
        return 2
    fi
    local corpus="$HUELOOM_FUZZ_BUILD/corpus/$name" artifacts="$HUELOOM_FUZZ_BUILD/artifacts/$name/"
    mkdir -p "$corpus" "$artifacts"
    local seeds=("$HUELOOM_ROOT/tests/fuzz_corpus/$name") lengths=()
    # decode and indexed read the same pictures as the two image targets.
    case "$name" in
    decode | indexed) seeds=("$HUELOOM_ROOT/tests/fuzz_corpus/image_bmp" "$HUELOOM_ROOT/tests/fuzz_corpus/image_other") ;;
    esac
    # A picture whose header asks for much in few bytes needs room to be
    # crafted: the image targets take inputs up to 64 KB. So does a project
    # nested thousands of levels deep.
    case "$name" in image_* | decode | project) lengths=(-max_len=65536) ;; esac
    "$binary" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 -print_final_stats=1 \
        -artifact_prefix="$artifacts" "${lengths[@]}" "$@" "$corpus" "${seeds[@]}"
}
