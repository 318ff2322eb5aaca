/*
 * Builds the table by which asset files name components, and turns each checked file value into a
 * step that sets it on a made component. Registration comes first: addType() stores a type, then
 * its field list fills in the fields and rules through the reference it returned. Loading a file
 * then looks types up with find() and calls read() for each field, so a type must be registered
 * before a file that names it is loaded.
 */
#include "engine/assets/component_registry.h"

#include "engine/assets/field_codecs.h"
#include "engine/audio/audio_source.h"
#include "engine/input/hit_area.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"

namespace engine {

FieldApplier FieldSpec::read(const nlohmann::json& value, ParseContext& context) const {
  // The value is parsed once, here, so a bad one throws while the file loads; the returned applier
  // can then run for many instances. It holds its own copy of place and nothing of context, which
  // need not outlive the load.
  return [place = place, set = parse(value, context)](Component& component, const InstanceContext& instance) {
    set(place.locate(component, place), instance);
  };
}

void FieldListBase::check(ComponentCheck rule) { type_.checks.push_back(std::move(rule)); }

void FieldListBase::add(std::string_view name, decltype(FieldSpec::parse) parse, const FieldPlace& place,
                        bool required, NamedFiles names) {
  std::string key(name);
  // A name declared again replaces the earlier field.
  type_.fields[key] = FieldSpec{key, parse, place, required, names};
}

ComponentType& ComponentRegistry::addType(const std::string& name, Component& (*create)(GameObject&)) {
  auto type = std::make_unique<ComponentType>();
  type->name = name;
  type->create = create;
  // Taken before the move empties the pointer. The type stays at its heap address as the map
  // grows, so this reference and pointers from find() hold until the same name is registered
  // again.
  ComponentType& added = *type;
  types_[name] = std::move(type);
  return added;
}

const ComponentType* ComponentRegistry::find(const std::string& name) const {
  auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second.get();
}

void registerEngineComponents(ComponentRegistry& registry) {
  // No field below is required: one the file leaves out gets no applier and keeps the value the
  // component was created with.
  registry.add<SpriteRenderer>("SpriteRenderer", [](FieldList<SpriteRenderer>& f) {
    f.field("sprite", &SpriteRenderer::sprite);
    f.field("color", &SpriteRenderer::color);
    f.field("size", &SpriteRenderer::size);
    f.field("order", &SpriteRenderer::order);
  });
  registry.add<TextLabel>("TextLabel", [](FieldList<TextLabel>& f) {
    f.field("text", &TextLabel::text);
    f.field("size", &TextLabel::size);
    f.field("color", &TextLabel::color);
    f.field("align", &TextLabel::align);
    f.field("order", &TextLabel::order);
  });
  registry.add<Camera>("Camera", [](FieldList<Camera>& f) {
    f.field("orthographicSize", &Camera::orthographicSize);
    f.field("background", &Camera::background);
  });
  registry.add<HitArea>("HitArea", [](FieldList<HitArea>& f) {
    f.field("size", &HitArea::size);
    f.field("offset", &HitArea::offset);
  });
  registry.add<ParticleEmitter>("ParticleEmitter", [](FieldList<ParticleEmitter>& f) {
    f.field("count", &ParticleEmitter::count);
    f.field("lifetime", &ParticleEmitter::lifetime);
    f.field("speed", &ParticleEmitter::speed);
    f.field("size", &ParticleEmitter::size);
    f.field("gravity", &ParticleEmitter::gravity);
    f.field("startColor", &ParticleEmitter::startColor);
    f.field("sprite", &ParticleEmitter::sprite);
    f.check([](const nlohmann::json& entry) -> std::string {
      const std::optional<int64_t> count = integerField(entry, "count");
      // Both ends are allowed: 0 and kMostParticles pass, -1 is refused. Without a count from
      // integerField the rule passes.
      if (count && (*count < 0 || *count > ParticleEmitter::kMostParticles))
        return "count must lie between 0 and " + std::to_string(ParticleEmitter::kMostParticles);
      return "";
    });
  });
  registry.add<AudioSource>("AudioSource", [](FieldList<AudioSource>& f) {
    f.field("volume", &AudioSource::volume);
    f.field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume);
  });
}

}  // namespace engine
