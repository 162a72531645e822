// The kernel's part of the game and run lifetimes (app/lifetime.cpp calls them in order).
#pragma once

struct Engine;

// Before the *define block: its switches start afresh, the menu bar comes back after a full
// reset, and the full reset request is spent.
void ResetKernelForGame(Engine& engine);
// A run starts without the skip and auto modes and with the system menu's reset spent.
void ResetKernelForRun(Engine& engine);
