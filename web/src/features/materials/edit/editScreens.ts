// The edit screens of items and kits, loaded together when one of their routes is opened.
export { EditItemScreen } from "./EditItemScreen";
export { EditKitScreen } from "./EditKitScreen";
