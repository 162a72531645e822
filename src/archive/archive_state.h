// State of the archive subsystem.
#pragma once

struct ArchiveState {};
