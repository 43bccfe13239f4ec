# The two commands of the README: `make run` and `make test`. Each installs the Debian
# packages it is missing, configures and builds, then starts the program or runs every test.

RUN_PACKAGES := cmake make g++ qt6-base-dev qt6-svg-dev libxcb1-dev libwayland-dev qt6-qpa-plugins fonts-liberation dpkg-dev
# lrelease makes the translations the program carries; Qt's own translations and a face with
# Chinese characters are what the package recommends for them.
RUN_PACKAGES += qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei
PACKAGE_PACKAGES := $(RUN_PACKAGES) file
# One group of packages a line, each named as every Debian release from 12 on names it.
TEST_PACKAGES := $(PACKAGE_PACKAGES)
TEST_PACKAGES += googletest libgtest-dev valgrind
TEST_PACKAGES += xvfb xauth xdotool x11-xkb-utils
TEST_PACKAGES += desktop-file-utils appstream lintian devscripts man-db
TEST_PACKAGES += xfwm4 openbox wmctrl x11-utils xclip
TEST_PACKAGES += weston qt6-wayland
TEST_PACKAGES += sway wtype wl-clipboard jq grim
TEST_PACKAGES += dbus at-spi2-core
# The fuzz run needs clang and the runtime of the same version; where clang++ is missing,
# make test skips it and says so.
CLANG := $(shell command -v clang++)
FUZZ_PACKAGES = libclang-rt-$(shell $(CLANG) -dumpversion | cut -d. -f1)-dev
BENCH_PACKAGES := $(TEST_PACKAGES) libbenchmark-dev
# Another Debian release for make test-release, made by debootstrap.
RELEASE := trixie

# CI turns warnings into errors; a user's newer compiler should not stop `make run`.
WERROR := $(if $(CI),ON,OFF)
JOBS := $(shell nproc)
CONFIGURE = cmake -S . -G "Unix Makefiles" -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
# What a user runs, installs or measures, and the test build that packages it, is built as
# Debian builds its packages: with the hardening flags of dpkg-buildflags (dpkg-dev), asked for
# when the recipe runs. The sanitizer and fuzz builds keep their own flags.
BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
HARDENED = -DCMAKE_CXX_FLAGS="$$($(BUILDFLAGS) CPPFLAGS) $$($(BUILDFLAGS) CXXFLAGS)" \
           -DCMAKE_EXE_LINKER_FLAGS="$$($(BUILDFLAGS) LDFLAGS)"

.PHONY: run test test-plain test-release package build build-tests build-sanitized build-fuzz fuzz bench \
        translations

run: build
	./build/app/mirel

test: build-tests build-sanitized
	cd build && ctest --output-on-failure -j$(JOBS)
	cd build-sanitized && ctest --output-on-failure -j$(JOBS)
	$(MAKE) --no-print-directory fuzz

# The plain build's suite alone, without the sanitizers and the fuzzer.
test-plain: build-tests
	cd build && ctest --output-on-failure -j$(JOBS)

# make test in a fresh clone on a new minimal system of another Debian release, as root.
test-release:
	tools/install-packages.sh debootstrap git
	tools/test-release.sh $(RELEASE)

# The core's libFuzzer target, built with clang alone, run for 30 seconds on the seeds.
fuzz: build-fuzz
ifneq ($(CLANG),)
	cd build-fuzz && ctest --output-on-failure
endif

build-fuzz:
ifeq ($(CLANG),)
	@echo "clang++ not found: skipping the fuzz run"
else
	tools/install-packages.sh $(FUZZ_PACKAGES)
	CXX=$(CLANG) $(CONFIGURE) -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DMIREL_FUZZ=ON
	cmake --build build-fuzz -j$(JOBS)
endif

# A Debian package in build/, of what cmake --install puts in place, with its maintainer named
# by DEBFULLNAME and DEBEMAIL.
package: build
	tools/install-packages.sh $(PACKAGE_PACKAGES)
	cd build && cpack -G DEB

# Refreshes translations/*.ts from the texts marked in the sources: new texts come in
# unfinished, for a translator to fill in; texts gone from the sources go.
translations: build
	cmake --build build --target translations

# The program and the plain suite share build/: the suite is off until make test turns it on,
# and then stays on, so neither command reconfigures what the other built.
build:
	tools/install-packages.sh $(RUN_PACKAGES)
	$(CONFIGURE) -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(HARDENED)
	cmake --build build -j$(JOBS)

build-tests:
	tools/install-packages.sh $(TEST_PACKAGES)
	$(CONFIGURE) -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON $(HARDENED)
	cmake --build build -j$(JOBS)

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
build-sanitized:
	tools/install-packages.sh $(TEST_PACKAGES)
	$(CONFIGURE) -B build-sanitized -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DMIREL_SANITIZE=ON
	cmake --build build-sanitized -j$(JOBS)

# Speed and memory, by hand: never part of make test.
bench:
	tools/install-packages.sh $(BENCH_PACKAGES)
	$(CONFIGURE) -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DMIREL_BENCHMARKS=ON \
	    $(HARDENED)
	cmake --build build-bench -j$(JOBS)
	build-bench/bench/core_bench
	build-bench/bench/command_bench
	bench/startup.sh build-bench 21
	bench/picture.sh build-bench 21
