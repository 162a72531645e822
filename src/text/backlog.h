// The backlog: the text of the page being typed (the PageRecord) and the pages committed before
// it, with the lookback viewer that pages back through them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Engine;

// Appends typed text to the PageRecord while recording is on, and to the text self-voicing has
// not said yet; each stops growing at its limit.
void RecordPageText(Engine& engine, std::string_view bytes);
// Only to the PageRecord: what the layout adds (the line break and indent of a wrapped line).
void RecordLayoutText(Engine& engine, std::string_view bytes);
// Only to the text self-voicing says: what the script wrote that the page does not record (its
// spaces).
void RecordSpokenText(Engine& engine, std::string_view bytes);
// Moves the PageRecord into the Backlog as its newest page (an empty page is not added) and
// empties it; the oldest pages beyond the capacity are dropped. A second commit without new text
// does nothing.
void CommitPage(Engine& engine);
// Adds a page as the newest of the Backlog (a loaded game's pages); the oldest pages beyond the
// capacity are dropped.
void AppendBacklogPage(Engine& engine, std::string page);
// Empties the Backlog, the PageRecord and the text not said yet.
void FlushBacklog(Engine& engine);
// The text of page `number`: 0 (or less) the PageRecord, 1 the newest committed page; a number
// past the oldest gives the oldest.
const std::string& BacklogPage(const Engine& engine, int number);
int BacklogCount(const Engine& engine);
// Loads the lookback button pictures that exist (the end of the define block).
void LoadLookbackButtons(Engine& engine);
// Page text as the viewer lays it out: split at "\n", ruby markup "(base/ruby)" reduced to its
// base.
std::vector<std::string> PageLines(std::string_view text);
// logsp, logsph, logsp2, logsph2: page text as a sprite, one alpha-masked cell per colour.
void LogSpriteCommand(Engine& engine, bool visible, bool ownSize);
// Opens the lookback viewer over the Backlog. Returns true after the player closed it, false when
// there was nothing to show or a reset was requested.
bool OpenLookback(Engine& engine);
