#pragma once

namespace engine::detail {

// Where the system lets a program ask for them (Linux with transparent huge pages), the heap
// is backed by 2 MB pages: the passes of a battle over thousands of small objects (shells,
// their bodies, colliders and transforms) then miss the processor's address translations far
// less often. `BackHeapWithHugePages` asks for them once, as the program starts; the heap then
// grows in long stretches, and `KeepHeapOnHugePages`, once a frame, asks for them for the
// stretch it grew by since. Under a sanitizer that keeps its own heap, and on other systems,
// both do nothing. A system that refuses gives small pages, as before.
void BackHeapWithHugePages();
void KeepHeapOnHugePages();

// Whether this build asks for huge pages at all.
bool AsksForHugePages();

}  // namespace engine::detail
