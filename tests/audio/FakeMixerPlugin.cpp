// A sound card's mixer with no hardware behind it, loaded by ALSA as a control plugin. Its elements come from
// the configuration: `elements "Master:2:0:87:switch PCM:1:-20:40"` (name, channels, range, whether it has a
// playback switch). Every value is kept in the file named by `state`, one line an element part: a test reads
// what the program set there, and every handle on the card reads and writes through it, as on one device.
// While the file `<state>.gone` exists the card cannot be opened, as if unplugged, and a handle that saw it
// gone never answers again.
#include <alsa/asoundlib.h>
#include <alsa/control_external.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// volume holds one value per channel; on does too if there is a switch, and is empty otherwise.
struct Element {
  std::string name;
  int channels = 2;
  long minimum = 0, maximum = 100;
  bool has_switch = false;
  std::vector<long> volume, on;
};

// One ALSA control: element is an index into Card::elements, and the control's own index in
// Card::controls is the key that Find hands to ALSA.
struct Control {
  size_t element;
  bool is_switch;
};

// The state behind one open handle. Handles share nothing in memory, only the state file, so each
// must Load before it trusts its values.
struct Card {
  snd_ctl_ext_t ext{};
  std::string state;
  std::vector<Element> elements;
  std::vector<Control> controls;
  std::vector<std::vector<long>> known;  // each control's values as this handle last saw them
  bool dead = false;  // a handle whose card went away stays dead, as with a real device

  bool Gone() {
    dead = dead || std::filesystem::exists(state + ".gone");
    return dead;
  }
  std::vector<long>& Values(const Control& c) {
    return c.is_switch ? elements[c.element].on : elements[c.element].volume;
  }
  // ALSA's simple mixer strips these suffixes, so "Master Playback Volume" and "Master Playback
  // Switch" become one element named "Master".
  std::string ControlName(const Control& c) const {
    return elements[c.element].name + (c.is_switch ? " Playback Switch" : " Playback Volume");
  }

  // Rewrites the whole file, for example "Master volume 26 26" and then "Master switch 1 1".
  // Values another handle has stored since the last Load would be lost.
  void Save() const {
    std::ofstream out(state, std::ios::trunc);
    for (const auto& e : elements) {
      out << e.name << " volume";
      for (long v : e.volume) out << ' ' << v;
      out << '\n';
      if (!e.has_switch) continue;
      out << e.name << " switch";
      for (long v : e.on) out << ' ' << v;
      out << '\n';
    }
  }

  // With no state file the loop does not run and the values stay as they are, which is how a new
  // card keeps its defaults. The counts of numbers per line come from the elements, so the file
  // must have been written for the same list.
  void Load() {
    std::ifstream in(state);
    std::string name, part;
    while (in >> name >> part) {
      for (auto& e : elements) {
        if (e.name != name) continue;
        for (long& v : part == "switch" ? e.on : e.volume) in >> v;
      }
    }
  }
};

Card* Of(snd_ctl_ext_t* ext) { return static_cast<Card*>(ext->private_data); }

// "Master:2:0:87:switch" is read as name Master, 2 channels, range 0 to 87 and a switch. Volumes
// start at the minimum and switches at 1. A missing number or a channel count below 1 rejects the
// list; an empty list is accepted and gives no controls.
bool ParseElements(const std::string& list, Card& card) {
  std::istringstream words(list);
  std::string word;
  while (words >> word) {
    std::replace(word.begin(), word.end(), ':', ' ');
    std::istringstream fields(word);
    Element e;
    std::string flag;
    if (!(fields >> e.name >> e.channels >> e.minimum >> e.maximum) || e.channels < 1) return false;
    e.has_switch = (fields >> flag) && flag == "switch";
    e.volume.assign(e.channels, e.minimum);
    e.on.assign(e.has_switch ? e.channels : 0, 1);
    card.elements.push_back(e);
  }
  // A volume comes before its element's switch: "Master:2:0:87:switch PCM:1:-20:40" gives key 0
  // for Master's volume, 1 for its switch and 2 for PCM's volume.
  for (size_t i = 0; i < card.elements.size(); ++i) {
    card.controls.push_back({i, false});
    if (card.elements[i].has_switch) card.controls.push_back({i, true});
  }
  return true;
}

// The Card owns the ext it is reached through, so neither may be used after this.
void Close(snd_ctl_ext_t* ext) { delete Of(ext); }

int Count(snd_ctl_ext_t* ext) { return Of(ext)->Gone() ? -ENODEV : static_cast<int>(Of(ext)->controls.size()); }

int List(snd_ctl_ext_t* ext, unsigned int offset, snd_ctl_elem_id_t* id) {
  Card* card = Of(ext);
  if (offset >= card->controls.size()) return -EINVAL;
  snd_ctl_elem_id_set_interface(id, SND_CTL_ELEM_IFACE_MIXER);
  snd_ctl_elem_id_set_name(id, card->ControlName(card->controls[offset]).c_str());
  return 0;
}

// Matches by name alone and returns the index in controls, which the callbacks below use to find
// the control again.
snd_ctl_ext_key_t Find(snd_ctl_ext_t* ext, const snd_ctl_elem_id_t* id) {
  Card* card = Of(ext);
  for (size_t i = 0; i < card->controls.size(); ++i)
    if (card->ControlName(card->controls[i]) == snd_ctl_elem_id_get_name(id)) return i;
  return SND_CTL_EXT_KEY_NOT_FOUND;
}

int Attribute(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, int* type, unsigned int* access, unsigned int* count) {
  Card* card = Of(ext);
  if (card->Gone()) return -ENODEV;
  const Control& c = card->controls.at(key);
  *type = c.is_switch ? SND_CTL_ELEM_TYPE_BOOLEAN : SND_CTL_ELEM_TYPE_INTEGER;
  *access = SND_CTL_EXT_ACCESS_READWRITE;
  *count = static_cast<unsigned int>(card->elements[c.element].channels);
  return 0;
}

// Answers from the parsed list without asking Gone, since the range never changes. A step of 0
// sets no fixed step size.
int Range(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* minimum, long* maximum, long* step) {
  Card* card = Of(ext);
  const Element& e = card->elements[card->controls.at(key).element];
  *minimum = e.minimum;
  *maximum = e.maximum;
  *step = 0;
  return 0;
}

int Read(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* values) {
  Card* card = Of(ext);
  if (card->Gone()) return -ENODEV;
  // Picks up what other handles have written since this one last looked.
  card->Load();
  const auto& stored = card->Values(card->controls.at(key));
  std::copy(stored.begin(), stored.end(), values);
  // What has just been read counts as seen, so NextEvent does not report it again.
  card->known.at(key) = stored;
  return 0;
}

int Write(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* values) {
  Card* card = Of(ext);
  if (card->Gone()) return -ENODEV;
  // Save writes every element, so the file's current values must be loaded first or this handle's
  // older copies would overwrite them.
  card->Load();
  auto& stored = card->Values(card->controls.at(key));
  const bool changed = !std::equal(stored.begin(), stored.end(), values);
  std::copy(values, values + stored.size(), stored.begin());
  card->Save();
  // Keeps this handle's own write from coming back to it as an event.
  card->known.at(key) = stored;
  // ALSA's convention for a control write: 1 if a value changed, 0 if it was already so.
  return changed ? 1 : 0;
}

// What another handle changed since this one last looked, one control at a time, as a card's events report it.
int NextEvent(snd_ctl_ext_t* ext, snd_ctl_elem_id_t* id, unsigned int* mask) {
  Card* card = Of(ext);
  if (card->Gone()) return -ENODEV;
  card->Load();
  for (size_t i = 0; i < card->controls.size(); ++i) {
    if (card->Values(card->controls[i]) == card->known[i]) continue;
    // Marked as seen before returning, so the next call goes on to another control. With two
    // changes, three calls give 1, 1 and -EAGAIN.
    card->known[i] = card->Values(card->controls[i]);
    snd_ctl_elem_id_set_interface(id, SND_CTL_ELEM_IFACE_MIXER);
    snd_ctl_elem_id_set_name(id, card->ControlName(card->controls[i]).c_str());
    *mask = SND_CTL_EVENT_MASK_VALUE;
    return 1;
  }
  return -EAGAIN;
}

snd_ctl_ext_callback_t MakeCallbacks() {
  snd_ctl_ext_callback_t callbacks{};
  callbacks.close = Close;
  callbacks.elem_count = Count;
  callbacks.elem_list = List;
  callbacks.find_elem = Find;
  callbacks.get_attribute = Attribute;
  callbacks.get_integer_info = Range;
  callbacks.read_integer = Read;
  callbacks.write_integer = Write;
  callbacks.read_event = NextEvent;
  return callbacks;
}

// Each ext keeps a pointer to this table, so it must outlive every open handle.
const snd_ctl_ext_callback_t kCallbacks = MakeCallbacks();

// A node that is not a string gives the empty text; for state that makes the open fail.
std::string Text(snd_config_t* node) {
  const char* text = nullptr;
  return snd_config_get_string(node, &text) >= 0 && text ? text : "";
}

}  // namespace

extern "C" {

// ALSA runs this at each open of the card. It reads the two settings, builds a Card, brings it in
// line with the state file and hands its ext to ALSA.
SND_CTL_PLUGIN_DEFINE_FUNC(tavilo_fake) {
  (void)root;
  auto* card = new Card;
  std::string elements;
  snd_config_iterator_t i, next;
  snd_config_for_each(i, next, conf) {
    snd_config_t* node = snd_config_iterator_entry(i);
    const char* id = nullptr;
    if (snd_config_get_id(node, &id) < 0) continue;
    if (std::strcmp(id, "state") == 0) card->state = Text(node);
    if (std::strcmp(id, "elements") == 0) elements = Text(node);
  }
  // The order matters: Gone builds its marker's name from state, so an empty state must be ruled
  // out first.
  if (card->state.empty() || !ParseElements(elements, *card) || card->Gone()) {
    SNDERR("tavilo_fake: no such card");
    delete card;
    return -ENODEV;
  }
  // Load takes over values left by an earlier handle; Save then makes sure the file exists even if
  // nothing is ever set. An empty State() in a test therefore means that the card was never
  // opened.
  card->Load();
  card->Save();
  // Gives known one entry per control, as Read and Write need, and makes nothing older than this
  // open count as a change.
  for (const Control& c : card->controls) card->known.push_back(card->Values(c));
  snd_ctl_ext_t& ext = card->ext;
  ext.version = SND_CTL_EXT_VERSION;
  ext.card_idx = 0;
  std::strcpy(ext.id, "TaviloFake");
  std::strcpy(ext.driver, "tavilo_fake");
  std::strcpy(ext.name, "Test mixer");
  std::strcpy(ext.longname, "Test mixer without hardware");
  std::strcpy(ext.mixername, "Test mixer");
  // There is no descriptor to wait on, so changes are found only when NextEvent is called.
  ext.poll_fd = -1;
  ext.callback = &kCallbacks;
  ext.private_data = card;
  // On failure no handle exists to call Close later, so the card is freed here.
  if (int error = snd_ctl_ext_create(&ext, name, mode); error < 0) {
    delete card;
    return error;
  }
  *handlep = ext.handle;
  return 0;
}

SND_CTL_PLUGIN_SYMBOL(tavilo_fake)
}
