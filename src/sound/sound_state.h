// State of the sound subsystem.
#pragma once

struct SoundState {};
