# The two commands of the README: `make run` and `make test`. Each installs the Debian
# packages it is missing, configures and builds, then starts the program or runs every test.

RUN_PACKAGES := cmake make g++ qt6-base-dev qt6-qpa-plugins fonts-liberation
TEST_PACKAGES := $(RUN_PACKAGES) googletest libgtest-dev xvfb xauth xdotool

# CI turns warnings into errors; a user's newer compiler should not stop `make run`.
WERROR := $(if $(CI),ON,OFF)
JOBS := $(shell nproc)
CONFIGURE = cmake -S . -G "Unix Makefiles" -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)

.PHONY: run test build build-tests build-sanitized

run: build
	./build/app/mirel

test: build-tests build-sanitized
	cd build && ctest --output-on-failure -j$(JOBS)
	cd build-sanitized && ctest --output-on-failure -j$(JOBS)

build:
	tools/install-packages.sh $(RUN_PACKAGES)
	$(CONFIGURE) -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build build -j$(JOBS)

build-tests:
	tools/install-packages.sh $(TEST_PACKAGES)
	$(CONFIGURE) -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
	cmake --build build -j$(JOBS)

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
build-sanitized:
	tools/install-packages.sh $(TEST_PACKAGES)
	$(CONFIGURE) -B build-sanitized -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DMIREL_SANITIZE=ON
	cmake --build build-sanitized -j$(JOBS)
