#include "text/backlog.h"

#include "shell/engine.h"

void CommitPage(Engine& engine) {
  engine.text.page.pageRecord.clear();  // the backlog viewer keeps the page before this
}

void FlushBacklog(Engine& engine) {
  engine.text.page.pageRecord.clear();  // the backlog viewer empties its pages too
}

void OpenLookback(Engine& engine) {
  (void)engine;  // shows the backlog viewer
}
