// State of the save subsystem.
#pragma once

struct SaveState {};
