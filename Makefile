# Two entry points: `make play` (set up, build, start the game) and `make test` (set up, build,
# run every test headless). Both install missing Debian packages first.
JOBS ?= $(shell nproc)
PRESET ?= release

.PHONY: deps build play test bench asan fuzz-build fuzz fuzz-smoke soak clean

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

fuzz: fuzz-build
	bash scripts/fuzz $(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	bash scripts/fuzz 3

# Seeded random-input soaks through the script driver: SOAK_SEEDS seeds of SOAK_FRAMES frames.
SOAK_FRAMES ?= 100000
SOAK_SEEDS ?= 10
soak: build
	PRESET=$(PRESET) bash scripts/soak $(SOAK_FRAMES) 1 $(SOAK_SEEDS)

clean:
	rm -rf build
