# Two entry points: `make play` (set up, build, start the game) and `make test` (set up, build,
# run every test headless). Both install missing Debian packages first.
JOBS ?= $(shell nproc)
PRESET ?= release

.PHONY: deps build play test bench asan fuzz-build fuzz fuzz-smoke soak memory save-robustness clean

deps:
	bash scripts/install-deps

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	./build/$(PRESET)/tiptoe

test: build
	ctest --preset $(PRESET) -j $(JOBS)

bench: build
	for b in build/$(PRESET)/bench_*; do $$b --benchmark_min_time=0.2; done

asan:
	$(MAKE) test PRESET=asan

# libFuzzer programs (preset fuzz: clang, ASan, UBSan), one per reader of outside data.
# `make fuzz` gives each FUZZ_SECONDS; `make fuzz-smoke` a few seconds each.
FUZZ_SECONDS ?= 60
fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

FUZZ_JOBS ?= 1
fuzz: fuzz-build
	FUZZ_JOBS=$(FUZZ_JOBS) bash scripts/fuzz $(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	bash scripts/fuzz 3

# Seeded random-input soaks through the script driver: SOAK_SEEDS seeds of SOAK_FRAMES frames.
SOAK_FRAMES ?= 100000
SOAK_SEEDS ?= 10
SOAK_JOBS ?= 1
soak: build
	PRESET=$(PRESET) SOAK_JOBS=$(SOAK_JOBS) bash scripts/soak $(SOAK_FRAMES) 1 $(SOAK_SEEDS)

# Resident memory over MEMORY_RESTARTS restarts of every level (the pause panel's retry) and
# over a long soak; fails when one grows past MEMORY_LIMIT_KB after the first.
MEMORY_RESTARTS ?= 100
memory: build
	PRESET=$(PRESET) bash scripts/memory $(MEMORY_RESTARTS)

# Saves killed mid-write, and two copies of the game on one documents folder.
save-robustness: build
	PRESET=$(PRESET) bash scripts/save-robustness

clean:
	rm -rf build
