// Keeps what is brighter than u_Threshold, scaled back to the full range.
precision mediump float;
varying vec2 v_TexCoord;
uniform sampler2D u_Texture;
uniform float u_Threshold;

void main() {
    vec4 c = texture2D(u_Texture, v_TexCoord);
    float brightness = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    float keep = max(brightness - u_Threshold, 0.0) / max(1.0 - u_Threshold, 0.001);
    gl_FragColor = vec4(c.rgb * clamp(keep, 0.0, 1.0), 1.0);
}
