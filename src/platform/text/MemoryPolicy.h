#pragma once

// How the program's allocator treats freed memory. Called first thing in main().
//
// Large blocks (decoded documents, format runs, memo buffers) are taken from and freed back to
// the program's heap instead of being mapped afresh and returned to the system each time: on
// the virtual machines the program runs on, touching a fresh page costs more than decoding
// the bytes that fill it, so a walk over many documents would spend most of its time faulting
// pages in. The heap gives memory back once more than 256 MB lies free at its top.
namespace tw {

void keepFreedMemory();

} // namespace tw
