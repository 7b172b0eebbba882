#pragma once

namespace scrapline {

class SceneObject;
class UISpeechBubble;

// A bubble whose tail points down at the anchor. It grows with its text, moves aside to stay on screen, and starts
// inactive.
UISpeechBubble& AddSpeechBubble(SceneObject& anchor);

}  // namespace scrapline
