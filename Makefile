# The two entry points: `make play` and `make test`. Everything else is CMake presets.
JOBS ?= $(shell nproc)
PORT ?= 8080

.PHONY: play test deps web-deps browser-deps release dev web serve-web web-test bench clean

deps:
	@tools/install-deps.sh debian-packages.txt

web-deps:
	@tools/install-deps.sh web-packages.txt

browser-deps:
	@tools/install-deps.sh browser-packages.txt

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

# The web page in build/web/ (index.html, the module, the content and the art).
web: web-deps
	NODE_PATH=/usr/share/nodejs emcmake cmake --preset web
	NODE_PATH=/usr/share/nodejs cmake --build --preset web -j $(JOBS)

serve-web: web
	node web/tools/serve.mjs build/web $(PORT)

web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	cd web && npm ci --no-audit --no-fund

# The page in headless Chromium; screenshots in build/web-test/.
web-test: web browser-deps web/node_modules/.package-lock.json
	cd web && node --test test/

play: release
	tools/play.sh build/release

# The browser test joins in where Chromium is installed (tools/browser-packages.txt), and
# always in CI.
test: dev
	ctest --preset dev
	@if [ -x /usr/bin/chromium ] || [ -n "$$CI" ]; then $(MAKE) --no-print-directory web-test; \
	else echo "make test: no /usr/bin/chromium, so the browser test is skipped"; fi

bench: release
	build/release/bench/evac_bench
	build/release/bench/physics_workload

clean:
	rm -rf build
