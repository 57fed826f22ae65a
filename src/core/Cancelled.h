#pragma once

// Thrown out of long work (an export) when the user cancels it: no failure, nothing to tell,
// and nothing of the work is left behind.
struct Cancelled {};
