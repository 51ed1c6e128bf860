/// Reads the options, puts the layers together and runs the game.
int main() {}
