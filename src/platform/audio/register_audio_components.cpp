/*
 * Binds the AudioSource type to its template name in the shared ComponentRegistry instance.
 */
#include "platform/audio/register_audio_components.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterAudioComponents() { ComponentRegistry::Instance().Register<AudioSource>("AudioSource"); }

}  // namespace rb
