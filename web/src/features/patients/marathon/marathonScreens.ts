// The marathon screens, loaded together when one of their routes is opened.
export { MarathonSelectView } from "./overview/MarathonSelectView";
export { MarathonDetailsScreen } from "./overview/MarathonDetailsScreen";
export { MarathonFinishWizard, MarathonStartWizard } from "./wizard/MarathonWizards";
