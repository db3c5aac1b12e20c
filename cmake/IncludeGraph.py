#!/usr/bin/env python3
"""Checks the include graph the compiler actually saw, from Ninja's dependency log.

- Layers point down only: app -> content -> game -> engine.
- The engine's folders include each other without a cycle (the graph is printed).
- No game, content or app file includes, even through an engine header, a header of a
  library the engine wraps: SDL2, OpenGL, Dear ImGui, Bullet, OpenAL, curl, stb.

Usage: IncludeGraph.py BUILD_DIR SOURCE_DIR
"""
import os
import subprocess
import sys

LAYERS = ["engine", "game", "content", "app"]  # each may include only those before it
WRAPPED = {  # a library the engine wraps: where its headers live
    "SDL2": ["/usr/include/SDL2/"],
    "OpenGL": ["/usr/include/GL/", "/usr/include/epoxy/", "/usr/include/EGL/", "/usr/include/KHR/"],
    "Dear ImGui": ["/usr/include/imgui/"],
    "Bullet": ["/usr/include/bullet/"],
    "OpenAL": ["/usr/include/AL/"],
    "curl": ["/usr/include/x86_64-linux-gnu/curl/", "/usr/include/curl/"],
    "stb": ["/usr/include/stb/"],
}


def read_deps(build):
    """{source file: [headers]} for every object of the current build."""
    targets = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], check=True,
                             capture_output=True, text=True).stdout
    objects = [line.split(":")[0] for line in targets.splitlines() if line.split(":")[0].endswith(".o")]
    if not objects:
        sys.exit("no objects in " + build + ": build it first")
    out = subprocess.run(["ninja", "-C", build, "-t", "deps", *objects], check=True,
                         capture_output=True, text=True).stdout
    deps, headers = {}, None
    for line in out.splitlines():
        if line and not line[0].isspace():  # "object.o: #deps N, ..."
            headers = None
        elif line.strip():
            path = os.path.realpath(os.path.join(build, line.strip()))
            if headers is None:  # the object's own source comes first
                headers = deps.setdefault(path, [])
            else:
                headers.append(path)
    return deps


def folder(path, source):
    """('engine', 'engine/core') for a file of the project, else None."""
    rel = os.path.relpath(path, source)
    parts = rel.split(os.sep)
    if rel.startswith("..") or parts[0] not in LAYERS or len(parts) < 2:
        return None
    return parts[0], "/".join(parts[:2]) if parts[0] == "engine" else parts[0]


def cycle(graph):
    """A list of folders forming a cycle, or None."""
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt, path + [nxt])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def main():
    build, source = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])
    problems, graph = [], {}
    for src, headers in sorted(read_deps(build).items()):
        where = folder(src, source)
        if not where:
            continue  # tests, benchmarks, generated files
        layer, unit = where
        rel = os.path.relpath(src, source)
        for header in headers:
            to = folder(header, source)
            if to:
                if LAYERS.index(to[0]) > LAYERS.index(layer):
                    problems.append(f"{rel} includes {os.path.relpath(header, source)}: {layer} may not include {to[0]}")
                if layer == "engine" and to[0] == "engine" and to[1] != unit:
                    graph.setdefault(unit, set()).add(to[1])
            elif layer != "engine":
                for library, roots in WRAPPED.items():
                    if any(header.startswith(r) for r in roots):
                        problems.append(f"{rel} includes a header of {library}: only the engine speaks to it")
    print("engine folders and the folders they include:")
    for unit in sorted(graph):
        print(f"  {unit} -> {', '.join(sorted(graph[unit]))}")
    loop = cycle(graph)
    if loop:
        problems.append("engine folders include each other in a cycle: " + " -> ".join(loop))
    for problem in sorted(set(problems)):
        print(problem)
    print(f"{len(set(problems))} include rule(s) broken")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
