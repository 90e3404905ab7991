/*
 * Installs document-wide gesture listeners in JavaScript that resume the page's suspended OpenAL
 * contexts.
 */
#include "engine/web/audio_unlock.h"

#include <emscripten/emscripten.h>

namespace engine {
namespace {

// Written without === and !==: the preprocessor splits those tokens.
EM_JS(void, ListenForAudioGestures, (), {
    var resume = function() {
        if (typeof AL == "undefined" || !AL.contexts) {
            return;
        }
        for (var id in AL.contexts) {
            var context = AL.contexts[id];
            if (context && context.audioCtx && context.audioCtx.state != "running") {
                context.audioCtx.resume();
            }
        }
    };
    [ "pointerdown", "pointerup", "touchend", "mousedown", "keydown" ].forEach(function(name) {
        // Capturing at the document sees the gesture before the canvas's own handlers do, and
        // passive promises the browser that the listener will not cancel it.
        document.addEventListener(name, resume, {capture : true, passive : true});
    });
});

}  // namespace

void AudioUnlock::Install() {
    ListenForAudioGestures();
}

}  // namespace engine
