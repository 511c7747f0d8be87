// Game component registration lands here as the game's parts are built.
namespace evacgame {
void RegisterGameComponents() {}
}  // namespace evacgame
