# The Debian packages each command needs (sourced by ./run and ./test).
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev
                fonts-arphic-uming fonts-liberation2 fonts-dejavu-core help2man
                libfontconfig-dev qt6-translations-l10n qt6-base-private-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang-format appstream
               desktop-file-utils xvfb xauth libxdamage-dev)
# The fuzzing pass of ./test: libFuzzer's runtime is only a Recommends of clang.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
