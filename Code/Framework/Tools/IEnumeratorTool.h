// Runs routines and queued actions for any code. Every request takes effect in the runner's next frame; routines may be
// queued before the runner, which the launcher adds to its own node, exists.
#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "Framework/Basics.h"

namespace Framework {

class IEnumeratorTool : public Behaviour {
public:
    // The routine ends with its owner. Returns its id; the first is 0.
    static int StartCoroutine(Owner owner, Routine routine);
    // For a routine that uses nothing that could end before the run does.
    static int StartCoroutine(Routine routine);
    // Also cancels a routine that is still queued. An id that was never handed out, or was stopped before, is an error.
    static void StopCoroutine(int id);
    static void StopAllCroutine();

    // One of these runs in each frame.
    static void ExecAction(Action action, Action callback = {});
    // All of these run in the next frame.
    static void ExecActionImmediately(Action action, Action callback = {});
    static int WaitingForExec(Owner owner, float seconds, Action action);
    static int WaitingForExec(float seconds, Action action);

    // How many routines the runner keeps a record of.
    static std::size_t RecordCount();

private:
    void Update() override;
};

}  // namespace Framework
