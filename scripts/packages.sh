# The Debian packages each command needs (sourced by ./run and ./test); dpkg-dev gives the
# distribution's hardening flags and makes the package.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev
                fonts-arphic-uming fonts-liberation2 fonts-dejavu-core help2man
                libfontconfig-dev qt6-translations-l10n qt6-base-private-dev dpkg-dev libxcb1-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang-format appstream poppler-utils
               desktop-file-utils xvfb xauth libxdamage-dev lintian openbox xdotool)
# The sanitizer run and the fuzzing pass of ./test: the sanitizers' and libFuzzer's runtimes are
# only a Recommends of clang.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
