# The two entry points: `make play` and `make test`. Everything else is CMake presets.
JOBS ?= $(shell nproc)

.PHONY: play test deps web-deps release dev web bench clean

deps:
	@tools/install-deps.sh debian-packages.txt

web-deps:
	@tools/install-deps.sh web-packages.txt

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

web: web-deps
	NODE_PATH=/usr/share/nodejs emcmake cmake --preset web
	NODE_PATH=/usr/share/nodejs cmake --build --preset web -j $(JOBS)

play: release
	tools/play.sh build/release

test: dev
	ctest --preset dev

bench: release
	build/release/bench/evac_bench
	build/release/bench/physics_workload

clean:
	rm -rf build
