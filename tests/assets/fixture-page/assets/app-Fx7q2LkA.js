const root = document.getElementById("root");
const greeting = ["Bem-vindo ao Quorvel", "Bienvenido a Quorvel", "Welcome to Quorvel"];
root.textContent = greeting.join(" · ");
export default root;
