# The front doors. `make run` and `make test` each do their own set-up.
BUILD     ?= build
BENCHDIR  ?= build-bench
SANDIR    ?= build-san
FUZZDIR   ?= build-fuzz
PREFIX    ?= /usr/local
CMAKE_ARGS ?=
FUZZ_SECONDS ?= 60
JOBS      ?= $(shell nproc)

.PHONY: all deps configure build run test test-san bench fuzz install clean

all: build

deps:
	@bash scripts/deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/hangman

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-san: deps
	cmake -S . -B $(SANDIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHANGMAN_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(SANDIR) -j $(JOBS)
	cd $(SANDIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCHDIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DHANGMAN_BUILD_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCHDIR) -j $(JOBS)
	python3 bench/run_bench.py --build $(BENCHDIR)

fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZDIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANGMAN_BUILD_FUZZ=ON -DHANGMAN_BUILD_GUI=OFF -DBUILD_TESTING=OFF
	cmake --build $(FUZZDIR) -j $(JOBS)
	bash tests/fuzz/run_fuzz.sh $(FUZZDIR) $(FUZZ_SECONDS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(BENCHDIR) $(SANDIR) $(FUZZDIR)
