// State of the plugin subsystem.
#pragma once

struct PluginState {};
