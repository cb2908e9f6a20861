# SPDX-License-Identifier: GPL-3.0-or-later
# The front doors. Each installs what its job needs (scripts/deps.sh) and
# configures its build folder again on every call, so that CMAKE_ARGS apply
# also to a folder configured before, and what deps.sh just installed is found.
BUILD     ?= build
RELDIR    ?= build-release
BENCHDIR  ?= build-bench
SANDIR    ?= build-san
FUZZDIR   ?= build-fuzz
DEBDIR    ?= build-deb
HARDDIR   ?= build-hardened
DIST      ?= dist
PREFIX    ?= /usr/local
CMAKE_ARGS ?=
FUZZ_SECONDS ?= 60
JOBS      ?= $(shell nproc)

# Configures folder $(1) with the arguments $(2), then CMAKE_ARGS.
configure_in = cmake -S . -B $(1) -G Ninja $(2) $(CMAKE_ARGS)

.PHONY: all configure build run test test-san hardened bench fuzz deb install uninstall clean

all: build

configure:
	@bash scripts/deps.sh run test
	$(call configure_in,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANGMAN_REQUIRE_TESTS=ON)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the game, its words and the tool: no test program is built.
run:
	@bash scripts/deps.sh run
	$(call configure_in,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANGMAN_REQUIRE_TESTS=OFF)
	cmake --build $(BUILD) -j $(JOBS) --target hangman hangman-dict hangman_words
	"$$(cat $(BUILD)/hangman-path.txt)"

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-san:
	@bash scripts/deps.sh run test
	$(call configure_in,$(SANDIR),-DCMAKE_BUILD_TYPE=Debug -DHANGMAN_SANITIZE=ON -DHANGMAN_REQUIRE_TESTS=ON)
	cmake --build $(SANDIR) -j $(JOBS)
	cd $(SANDIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Everything, tests too, compiled once with the flags the package is built
# with (debian/rules asks dpkg-buildflags for hardening=+all) and warnings as
# errors, so that what the package build would warn about fails here. CMake
# reads no CPPFLAGS (_FORTIFY_SOURCE); debhelper adds them to CXXFLAGS, and
# so does this. Nothing is run.
hardened:
	@bash scripts/deps.sh run test hardened
	eval "$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)" && \
	$(call configure_in,$(HARDDIR),-DCMAKE_BUILD_TYPE=None -DHANGMAN_WERROR=ON \
	  -DHANGMAN_REQUIRE_TESTS=ON "-DCMAKE_CXX_FLAGS=$$CXXFLAGS $$CPPFLAGS" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$$LDFLAGS" "-DCMAKE_SHARED_LINKER_FLAGS=$$LDFLAGS")
	cmake --build $(HARDDIR) -j $(JOBS)

bench:
	@bash scripts/deps.sh run bench
	$(call configure_in,$(BENCHDIR),-DCMAKE_BUILD_TYPE=Release -DHANGMAN_BUILD_BENCH=ON -DBUILD_TESTING=OFF)
	cmake --build $(BENCHDIR) -j $(JOBS)
	python3 bench/run_bench.py --build $(BENCHDIR)

# The compiler is chosen once, when the folder is first configured.
fuzz: export CXX = clang++
fuzz:
	@bash scripts/deps.sh run fuzz
	$(call configure_in,$(FUZZDIR),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANGMAN_BUILD_FUZZ=ON -DHANGMAN_BUILD_GUI=OFF -DBUILD_TESTING=OFF)
	cmake --build $(FUZZDIR) -j $(JOBS)
	bash tests/fuzz/run_fuzz.sh $(FUZZDIR) $(FUZZ_SECONDS)

# The Debian package, built from a copy of the tree (dpkg-buildpackage writes
# beside the source folder) and left in $(DIST).
deb:
	@bash scripts/deps.sh run deb
	rm -rf $(DEBDIR)
	mkdir -p $(DEBDIR)/src $(DIST)
	tar --exclude=./.git --exclude='./build*' --exclude=./$(DIST) --exclude=./$(DEBDIR) -cf - . \
	  | tar -xf - -C $(DEBDIR)/src
	cd $(DEBDIR)/src && DEB_BUILD_OPTIONS="parallel=$(JOBS) $$DEB_BUILD_OPTIONS" dpkg-buildpackage -b -us -uc
	cp $(DEBDIR)/hangman_*.deb $(DIST)/
	@ls $(DIST)/hangman_*.deb

# Stripped Release binaries into PREFIX; the manifest of this install tells
# `make uninstall` what to take away.
install:
	@bash scripts/deps.sh run install
	$(call configure_in,$(RELDIR),-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
	cmake --build $(RELDIR) -j $(JOBS)
	cmake --install $(RELDIR) --strip --prefix $(PREFIX)

uninstall:
	cmake -DBUILD_DIR=$(RELDIR) -P cmake/Uninstall.cmake

clean:
	rm -rf $(BUILD) $(RELDIR) $(BENCHDIR) $(SANDIR) $(FUZZDIR) $(DEBDIR) $(HARDDIR) $(DIST)
