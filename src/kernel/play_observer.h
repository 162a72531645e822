// An observer of a run: told when a run starts from the top, when a page-start snapshot is
// taken and when a wait begins at which the player can save, load or reset. Ordinary runs have
// none; the property tests of whole plays use it to act at every such wait.
#pragma once

enum class PlayerWaitKind { Click, Buttons, Choice };

struct PlayObserver {
  virtual ~PlayObserver() = default;
  // At the end of `RestartFromStart`, before the script runs from `*start`.
  virtual void RunStarts() {}
  virtual void SnapshotTaken() {}
  // A click wait, a button wait or a choice asks the player.
  virtual void PlayerWaitBegins(PlayerWaitKind kind) { (void)kind; }
};
